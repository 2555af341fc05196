# Die Worte der Seite auf Deutsch, übersetzt aus en.ftl. Jede Meldung ist
# ein ganzer Satz oder ein ganzer Teil davon, mit benannten Variablen; die
# Pluralform wählt Fluent nach den Regeln der Sprache. Unverändert bleiben:
# der Ordnername Cheats, Cheats.zip, .dat, Datei- und Abschnittsnamen, als
# Beispiel gezeigte Tags und Formen, Pelagon, MESS und mess2pelagon.
# Die Person wird mit „Sie“ angesprochen; Buttons stehen im Infinitiv.

## Die Seite selbst

page-title = mess2pelagon: MESS-Cheats (XML) in Pelagon-Cheat-Dateien konvertieren
page-heading = MESS-Cheats (XML) in Pelagon-Cheat-Dateien konvertieren
# { $dat } und { $zip } erscheinen als Code: ".dat" und "Cheats.zip".
page-intro = Wählen Sie Cheat-Dateien im XML-Format des Emulators MESS aus. Daraus entstehen die { $dat }-Cheat-Dateien, die Pelagon liest, eine pro Abschnitt, bereit zum Herunterladen als { $zip } oder, sofern der Browser es unterstützt, zum direkten Speichern im Pelagon-Ordner.
# { $program } erscheint als Code: "mess2pelagon".
page-privacy = Ihre Dateien verlassen diesen Computer nie: Die Konvertierung läuft innerhalb dieser Seite, mit demselben Konverter wie das Kommandozeilenprogramm { $program }. Es wird nichts hochgeladen, und die Seite funktioniert auch offline.
language-label = Sprache
choose-files = Dateien auswählen…
choose-folder = Ordner auswählen…
# { $xml } ist ".xml" und { $cheats } ist "Cheats", beide als Code.
drop-hint = Cheat-Dateien im XML-Format von MESS ({ $xml }) oder ein Ordner, der sie enthält; Sie können sie auch an eine beliebige Stelle dieser Seite ziehen. Mehrere Dateien werden in der aufgeführten Reihenfolge in einen gemeinsamen Ordner { $cheats } konvertiert.
choice-replaces = Eine neue Auswahl ersetzt das Ergebnis unten.
stop = Stopp
drop-refused = Die hierher gezogenen Dateien wurden nicht angenommen: Gerade läuft eine Konvertierung. Ziehen Sie sie erneut hierher, sobald diese beendet ist, oder drücken Sie vorher „Stopp“.
result-title = Ergebnis
download-zip = Cheats.zip herunterladen
save-into-folder = In Ordner speichern…
saving-title = In einen Ordner speichern
save-replace = Ersetzen
save-cancel = Abbrechen
previous-page = Vorherige Seite
next-page = Nächste Seite
viewer-close = Schließen
# { $program } erscheint als Code: "mess2pelagon".
page-footer = Namen und Beschreibungen werden genau so übernommen, wie sie in der XML-Datei stehen: Die Dateien sind dieselben, die das Kommandozeilenprogramm { $program } daraus erstellt.

## Zahlen und Listen

# „a.xml, b.xml, c.xml und 4 weitere“: { $names } sind die ersten Namen, aufgezählt.
names-and-more = { $names } und { $more } weitere
line = Zeile { $line }

## Was die Prüfung einer Datei ergab, nach dem Namen des Konverters für jede Art

# { $names } sind die Namen der ersten Cheats, jeder in Anführungszeichen.
cheat-names = (beginnend mit { $names })
place-for-cheats-advice = Fügen Sie über dem ersten Cheat eine Zeile wie <cheat desc="-= Spielname =-"/> ein: Diese Zeile benennt die Cheat-Datei, in die die Cheats gehören.
finding-action_without_pair = { $count } von { $actions ->
        [one] { $actions } Aktion, die läuft, solange ein Cheat eingeschaltet ist,
       *[other] { $actions } Aktionen, die laufen, solange ein Cheat eingeschaltet ist,
    } { $count ->
        [one] lieferte keine Adresse und keinen Wert und wurde
       *[other] lieferten keine Adresse und keinen Wert und wurden
    } ausgelassen.
# { $skipped } ist die Zahl der Zeichen vor der Adresse; { $example } die Beispielaktion.
finding-action_without_pair-advice = Solche Aktionen geben ihre Adresse in der Form maincpu.pb@ADDRESS=VALUE an, die Cheat-Dateien von Pelagon nicht aufnehmen können: Eine Aktion lässt sich konvertieren, wenn Adresse und Wert nach den ersten { $skipped } Zeichen stehen, wie in { $example }.
finding-action_without_pair-advice-skipped = Steht die Adresse einer Aktion innerhalb der ersten { $skipped } Zeichen nach <action>, die übersprungen werden, verschieben Sie sie dahinter, wie in { $example }.
finding-number_past_window = { $count ->
        [one] { $count } Aktion gibt eine Adresse und einen Wert an, doch der Cheat schreibt sie nicht so, wie es in der Zeile steht
       *[other] { $count } Aktionen geben eine Adresse und einen Wert an, doch der Cheat schreibt sie nicht so, wie es in den Zeilen steht
    }: Eine Zahl reicht über die { $window } Zeichen hinaus, die gelesen werden, oder ein Wert ist mitten in seinem "0x" abgeschnitten oder mit Vorzeichen geschrieben.
finding-number_past_window-advice = Eine Adresse mit bis zu 6 Ziffern, "=" und ein Wert mit bis zu 2 Ziffern passen hinein.
# { $names } ist cheat-names oder leer.
finding-cheat_line_before_section-cheats = { $count ->
        [one] { $count } Cheat steht vor dem ersten Abschnitt und wurde nicht geschrieben: Für ihn ist noch keine Cheat-Datei geöffnet{ $names }.
       *[other] { $count } Cheats stehen vor dem ersten Abschnitt und wurden nicht geschrieben: Für sie ist noch keine Cheat-Datei geöffnet{ $names }.
    }
finding-cheat_line_before_section = { $count ->
        [one] { $count } Skript- oder Aktionszeile steht vor dem ersten Abschnitt und hat
       *[other] { $count } Skript- oder Aktionszeilen stehen vor dem ersten Abschnitt und haben
    } nichts geschrieben: Für sie ist noch keine Cheat-Datei geöffnet.
finding-section_replaced = { $count ->
        [one] { $count } Abschnitt trägt den Namen eines früheren Abschnitts dieser Datei, und seine Cheat-Datei hat die frühere ersetzt.
       *[other] { $count } Abschnitte tragen den Namen eines früheren Abschnitts dieser Datei, und ihre Cheat-Dateien haben die früheren ersetzt.
    }
finding-section_replaced-example = Zeile { $line } ersetzte die Datei aus Zeile { $earlier_line }
finding-section_file_not_created = Die Cheat-Datei eines Abschnitts konnte nicht erstellt werden, und die Konvertierung brach dort ab.
finding-section_file_not_created-example = Zeile { $line }: { $cause }
finding-section_name_not_utf8 = { $count ->
        [one] { $count } Abschnittsname ist nicht in UTF-8 kodiert: Die Seite setzt im Namen seiner Datei
       *[other] { $count } Abschnittsnamen sind nicht in UTF-8 kodiert: Die Seite setzt in den Namen ihrer Dateien
    } { "\uFFFD" } für jedes Byte ein, das sie nicht lesen kann; das Kommandozeilenprogramm behält dagegen die Bytes bei.
finding-section_name_empty = { $count ->
        [one] { $count } Abschnitt hat einen leeren Namen, daher heißt seine Cheat-Datei
       *[other] { $count } Abschnitte haben einen leeren Namen, daher heißt ihre Cheat-Datei
    } ".dat": Linux und macOS blenden eine solche Datei in normalen Auflistungen aus.
finding-section_name_has_control = { $count ->
        [one] { $count } Abschnittsname enthält
       *[other] { $count } Abschnittsnamen enthalten
    } ein Steuerzeichen, das unverändert in den Dateinamen übernommen wird: Windows lehnt solche Namen ab.
finding-input_ended_at_end_mark = Die Datei endet an einem Byte 0x1A (Ctrl-Z, einem Dateiende-Zeichen), wie es bei Dateien alter Systeme üblich war: { $after ->
        [0] Danach folgt nichts mehr.
        [one] { $after } Byte danach wurde nicht gelesen.
       *[other] { $after } Bytes danach wurden nicht gelesen.
    }
finding-line_in_pieces = { $count ->
        [one] { $count } Zeile hat { $piece } Bytes oder mehr vor ihrem Zeilenumbruch und wurde
       *[other] { $count } Zeilen haben { $piece } Bytes oder mehr vor ihrem Zeilenumbruch und wurden
    } in Stücken zu je { $piece } Bytes gelesen, jedes Stück als eigene Zeile.
finding-separator_without_terminator = { $count ->
        [one] { $count } Abschnittstrenner hat
       *[other] { $count } Abschnittstrenner haben
    } kein abschließendes " =-"/>": Als Name wurde alles bis zum schließenden Anführungszeichen genommen oder, wo keines folgt, bis zum Zeilenende.
finding-cheat_start_without_terminator = { $count ->
        [one] { $count } Cheat-Anfang hat
       *[other] { $count } Cheat-Anfänge haben
    } kein abschließendes '">': Als Beschreibung wurde alles bis zum nächsten Anführungszeichen genommen oder, wo keines folgt, bis zum Zeilenende.
finding-cheat_without_pair = { $count } von { $cheats ->
        [one] { $cheats } Cheat
       *[other] { $cheats } Cheats
    } { $count ->
        [one] hat keine Adresse und keinen Wert geschrieben: Keine seiner Aktionen lieferte sie, daher bewirkt er nichts, wenn er in Pelagon eingeschaltet wird.
       *[other] haben keine Adresse und keinen Wert geschrieben: Keine ihrer Aktionen lieferte sie, daher bewirken sie nichts, wenn sie in Pelagon eingeschaltet werden.
    }
finding-input_empty = Die Datei ist leer: Es gibt darin nichts zu konvertieren.
finding-input_empty-advice = Ist das die Datei, die Sie meinten? Wählen Sie noch einmal die Cheat-Datei selbst (.xml) aus.
finding-no_section = Die Datei enthält keine Cheats: Keine Zeile beginnt mit <cheat desc="-= , womit ein Abschnitt und seine Cheat-Datei beginnen.
finding-no_section-advice = Ist das eine Cheat-Datei von MESS? Eine solche Datei enthält Zeilen wie <cheat desc="-= Spielname =-"/>, auf die jeweils ihre Cheats folgen.
finding-cheats_without_section = Die Datei enthält { $cheats ->
        [one] { $cheats } Cheat
       *[other] { $cheats } Cheats
    }, aber keinen Abschnittstrenner, der eine Cheat-Datei dafür öffnet, daher wurde nichts geschrieben.
finding-tag_behind_byte_order_mark = { $count ->
        [one] { $count } Zeile beginnt
       *[other] { $count } Zeilen beginnen
    } mit einer Byte Order Mark (den Bytes EF BB BF, die manche Editoren an den Anfang setzen), die das Tag dahinter verdeckt: { $count ->
        [one] Die Zeile wurde gelesen, als enthielte sie gar kein Tag.
       *[other] Die Zeilen wurden gelesen, als enthielten sie gar kein Tag.
    }
finding-tag_behind_byte_order_mark-advice = Speichern Sie die Datei als "UTF-8" statt als "UTF-8 with BOM" (in deutschen Editoren „UTF-8 mit BOM“) oder entfernen Sie die Byte Order Mark, und konvertieren Sie die Datei dann erneut.
finding-nothing_before_end_mark = Die Datei beginnt mit einem Byte 0x1A (Ctrl-Z, einem Dateiende-Zeichen), das sie für den Konverter beendet: Was danach folgt, wurde nicht gelesen, daher wurde nichts erstellt.
finding-nothing_before_end_mark-advice = Ist das die Datei, die Sie meinten? Falls sie Cheats enthält, stehen diese hinter diesem Byte.
finding-input_is_web_page = Diese Datei ist eine Webseite (sie beginnt mit <!DOCTYPE html> oder <html>), keine Cheat-Datei: Gespeichert wurde die Seite, die die Cheat-Datei angezeigt hat, nicht die Datei selbst.
finding-input_is_web_page-advice = Öffnen Sie im Browser die reine Textansicht der Cheat-Datei (auf einer Code-Website über den Button „Raw“) und speichern Sie diese.
finding-cheat_start_before_cheat_end = { $count ->
        [one] { $count } Cheat beginnt,
       *[other] { $count } Cheats beginnen,
    } bevor der Cheat darüber mit </cheat> beendet wurde: Beide Einträge tragen in der Cheat-Datei dieselbe Nummer.
finding-cheat_start_before_cheat_end-example = Zeile { $line }, innerhalb des Cheats aus Zeile { $earlier_line }
finding-cheat_start_before_cheat_end-advice = Fügen Sie über dieser Zeile das fehlende </cheat> ein.
finding-cheat_start_in_run_script = { $count ->
        [one] { $count } Cheat beginnt,
       *[other] { $count } Cheats beginnen,
    } während die Zeile "1=On" des Run-Skripts darüber noch nicht abgeschlossen ist (sein </script> fehlt): Die Nummer des Cheats wird ans Ende dieser Zeile geschrieben, und der Eintrag des Cheats darüber wird dadurch unbrauchbar.
finding-cheat_start_in_run_script-example = Zeile { $line }, während das Run-Skript aus Zeile { $earlier_line } noch offen ist
finding-cheat_start_in_run_script-advice = Fügen Sie über dieser Zeile das fehlende </script> ein.
finding-section_not_reached = { $count ->
        [one] { $count } Abschnitt steht hinter der Zeile, an der die Konvertierung abbrach: Er wurde nie erreicht, und für ihn wurde keine Cheat-Datei erstellt.
       *[other] { $count } Abschnitte stehen hinter der Zeile, an der die Konvertierung abbrach: Keiner davon wurde erreicht, und für keinen wurde eine Cheat-Datei erstellt.
    }
finding-section_not_reached-advice = Beheben Sie, woran die Konvertierung abbrach, und konvertieren Sie die Datei erneut: Dann werden auch diese Abschnitte erstellt.
finding-section_name_hidden = { $count ->
        [one] { $count } Abschnittsname beginnt mit ".", und damit auch der Name seiner Cheat-Datei
       *[other] { $count } Abschnittsnamen beginnen mit ".", und damit auch die Namen ihrer Cheat-Dateien
    } (ein Abschnitt namens ".." ergibt "...dat"): Linux und macOS blenden solche Dateien in normalen Auflistungen aus.
finding-script_start_in_run_script = { $count ->
        [one] { $count } Skript, das nicht läuft, solange der Cheat eingeschaltet ist, sondern zu einem anderen Zeitpunkt (etwa beim Ein- oder Ausschalten), beginnt, während noch ein Run-Skript offen ist (sein </script> fehlt): Seine Aktionen wurden in die Zeile "1=On" des Cheats geschrieben, als liefen sie, solange der Cheat eingeschaltet ist.
       *[other] { $count } Skripte, die nicht laufen, solange der Cheat eingeschaltet ist, sondern zu einem anderen Zeitpunkt (etwa beim Ein- oder Ausschalten), beginnen, während noch ein Run-Skript offen ist (sein </script> fehlt): Ihre Aktionen wurden in die Zeile "1=On" des Cheats geschrieben, als liefen sie, solange der Cheat eingeschaltet ist.
    }
finding-script_start_in_run_script-example = Zeile { $line }, im Skript aus Zeile { $earlier_line }
finding-script_start_in_run_script-advice = Schließen Sie das Run-Skript mit </script>, bevor das andere Skript beginnt.
finding-run_script_start_in_run_script = { $count ->
        [one] { $count } Run-Skript beginnt,
       *[other] { $count } Run-Skripte beginnen,
    } während die Zeile "1=On" des Run-Skripts darüber noch nicht abgeschlossen ist (sein </script> fehlt): Das "1=On," des neuen Skripts wurde ans Ende dieser Zeile geschrieben, und der Eintrag des Cheats wird dadurch unbrauchbar.
finding-run_script_start_in_run_script-example = Zeile { $line }, während das Run-Skript aus Zeile { $earlier_line } noch offen ist
finding-run_script_start_in_run_script-advice = Fügen Sie das fehlende </script> ein, bevor das nächste Run-Skript beginnt.
finding-run_script_open_at_end = { $count ->
        [one] { $count } Abschnitt endet, während die Zeile "1=On" eines Run-Skripts noch nicht abgeschlossen ist (sein </script> fehlt): Die letzte Zeile seiner Cheat-Datei hat keinen Zeilenumbruch, und Pelagon liest den letzten Cheat darin womöglich nicht.
       *[other] { $count } Abschnitte enden, während die Zeile "1=On" eines Run-Skripts noch nicht abgeschlossen ist (sein </script> fehlt): Die letzte Zeile ihrer Cheat-Dateien hat jeweils keinen Zeilenumbruch, und Pelagon liest den letzten Cheat darin womöglich nicht.
    }
finding-run_script_open_at_end-example = Zeile { $line }, während das Run-Skript aus Zeile { $earlier_line } noch offen ist
finding-run_script_open_at_end-advice = Fügen Sie das fehlende </script> am Ende des Run-Skripts ein.
finding-cheat_number_skipped = { $count ->
        [one] { $count } Cheat-Eintrag trägt in der Cheat-Datei eine zu hohe Nummer, weil ein </cheat> darüber keinen Cheat beendet hat (ein Cheat wurde zweimal beendet, oder ein </cheat> steht vor dem ersten Cheat des Abschnitts): Die Nummerierung hat eine Lücke.
       *[other] { $count } Cheat-Einträge tragen in der Cheat-Datei eine zu hohe Nummer, weil jeweils ein </cheat> darüber keinen Cheat beendet hat (ein Cheat wurde zweimal beendet, oder ein </cheat> steht vor dem ersten Cheat des Abschnitts): Die Nummerierung hat eine Lücke.
    }
finding-cheat_number_skipped-example = Zeile { $line }, nach dem überzähligen </cheat> in Zeile { $earlier_line }
finding-cheat_number_skipped-advice = Entfernen Sie das überzählige </cheat>.
finding-run_script_outside_cheat = { $count ->
        [one] { $count } Aktion eines Run-Skripts, das nicht in ihrem Cheat begann, hat ihre Adresse und ihren Wert geschrieben (das Skript begann in einem früheren Cheat und wurde nie mit </script> geschlossen, oder es steht außerhalb jedes Cheats): Adresse und Wert landeten im Eintrag eines Cheats, zu dem das Skript nicht gehört, oder vor dem ersten Eintrag der Cheat-Datei.
       *[other] { $count } Aktionen eines Run-Skripts, das nicht in ihrem Cheat begann, haben ihre Adresse und ihren Wert geschrieben (das Skript begann in einem früheren Cheat und wurde nie mit </script> geschlossen, oder es steht außerhalb jedes Cheats): Adressen und Werte landeten im Eintrag eines Cheats, zu dem das Skript nicht gehört, oder vor dem ersten Eintrag der Cheat-Datei.
    }
finding-run_script_outside_cheat-example = { $cheat_line ->
        [0] Zeile { $line }, im Run-Skript aus Zeile { $earlier_line }, vor dem ersten Eintrag
       *[other] Zeile { $line }, im Run-Skript aus Zeile { $earlier_line }, im Eintrag des Cheats aus Zeile { $cheat_line }
    }
finding-run_script_outside_cheat-advice = Schließen Sie jedes Run-Skript innerhalb seines eigenen Cheats mit </script>.
finding-section_name_not_on_windows = { $count ->
        [one] { $count } Abschnittsname kann unter Windows kein Dateiname sein (ein Gerätename wie CON, NUL, COM1 oder LPT1, auch mit Dateiendung, oder ein Name mit einem der Zeichen < > : " | ? * oder einem Steuerzeichen): Die Cheat-Datei des Abschnitts wird hier erstellt, doch Windows weist sie zurück, auch beim Entpacken.
       *[other] { $count } Abschnittsnamen können unter Windows keine Dateinamen sein (ein Gerätename wie CON, NUL, COM1 oder LPT1, auch mit Dateiendung, oder ein Name mit einem der Zeichen < > : " | ? * oder einem Steuerzeichen): Die Cheat-Dateien dieser Abschnitte werden hier erstellt, doch Windows weist sie zurück, auch beim Entpacken.
    }
finding-section_name_not_on_windows-advice = Benennen Sie den Abschnitt in der XML-Datei in seiner Zeile um, bevor Sie die Dateien weitergeben oder unter Windows entpacken.
finding-section_name_case_twin = { $count ->
        [one] { $count } Abschnittsname unterscheidet sich vom Namen eines früheren Abschnitts nur in der Groß- und Kleinschreibung: Hier ergibt er eine eigene Cheat-Datei, unter Windows ergeben beide Namen aber dieselbe Datei, und die spätere ersetzt die frühere.
       *[other] { $count } Abschnittsnamen unterscheiden sich vom Namen eines früheren Abschnitts jeweils nur in der Groß- und Kleinschreibung: Hier ergibt jeder eine eigene Cheat-Datei, unter Windows ergeben beide Namen aber dieselbe Datei, und die spätere ersetzt die frühere.
    }
finding-section_name_case_twin-example = Zeile { $line }, wie Zeile { $earlier_line } bis auf die Groß- und Kleinschreibung
finding-section_name_case_twin-advice = Benennen Sie einen der beiden Abschnitte in der XML-Datei um.
finding-action_outside_run_script = { $count ->
        [one] { $count } Aktion, die nicht läuft, solange ein Cheat eingeschaltet ist, sondern zu einem anderen Zeitpunkt (etwa beim Ein- oder Ausschalten), wurde ausgelassen
       *[other] { $count } Aktionen, die nicht laufen, solange ein Cheat eingeschaltet ist, sondern zu einem anderen Zeitpunkt (etwa beim Ein- oder Ausschalten), wurden ausgelassen
    }, wie alle solchen Aktionen: In Pelagon zählt nur, was ein Cheat schreibt, solange er eingeschaltet ist.
finding-names_unchecked = Diese Datei hat so viele Abschnitte, dass der Speicher für ihre Namen nicht ausreichte: Bei den späteren wurde nicht mehr geprüft, ob ein früherer Abschnitt denselben Namen hatte, daher kann eine Datei eine andere ersetzt haben, ohne dass hier darauf hingewiesen wird.
# Die ersten Zeilen eines Befunds: „Zum Beispiel Zeile 3: <code>; Zeile 9: <code>.“
examples-first = Zum Beispiel { $where }
examples-next = ; { $where }
examples-end = .

## Warum die Cheat-Datei eines Abschnitts nicht erstellt werden konnte, nach dem Namen des Konverters für jede Ursache

cause-name_holds_slash = der Abschnittsname enthält ein "/", das aus dem Ordner Cheats hinausführen würde
cause-name_holds_backslash = der Abschnittsname enthält ein "\", das aus dem Ordner Cheats hinausführen würde
cause-name_holds_nul = der Abschnittsname enthält ein NUL-Byte, das einen Dateinamen beendet
cause-name_special_on_windows = der Abschnittsname ist ein Name, den Windows für ein Gerät reserviert, oder enthält ein ":"
cause-cheats_not_a_folder = wo der Ordner sein sollte, liegt eine Datei namens Cheats
cause-folder_in_the_way = wo die Datei sein sollte, liegt ein Ordner mit ihrem Namen
cause-device_in_the_way = laut System liegt dort, wo die Datei sein sollte, ein Gerät und keine Datei
cause-permission_denied = das System hat den Schreibzugriff auf die Datei verweigert
cause-name_too_long = der Abschnittsname ist länger, als ein Dateiname sein darf
cause-name_not_taken = der Abschnittsname enthält ein Zeichen, das in Dateinamen nicht erlaubt ist
cause-disk_full = der Datenträger ist voll
cause-other = die Datei konnte nicht erstellt werden

## Was die Konvertierung einer Datei beendete, nach dem Namen des Konverters für jeden Ausgang

outcome-converting = nicht abgeschlossen
outcome-converted = konvertiert
outcome-input_not_read = die Datei konnte nicht bis zum Ende gelesen werden
outcome-section_not_created = die Cheat-Datei eines Abschnitts konnte nicht erstellt werden
outcome-output_not_written = eine Cheat-Datei konnte nicht vollständig geschrieben werden
outcome-input_not_opened = die Datei konnte nicht geöffnet werden
cause-input_not_read = Die Datei konnte nicht bis zum Ende gelesen werden: Vielleicht wurde sie verschoben, umbenannt oder geändert, seit sie ausgewählt wurde. Wählen Sie sie erneut aus.
cause-input_not_opened = Die Datei konnte nicht geöffnet werden: Vielleicht wurde sie verschoben, umbenannt oder gelöscht, seit sie ausgewählt wurde. Wählen Sie sie erneut aus.
cause-on-line = Die Ursache in Zeile { $line }: { $cause }.
cause-name-needs-change = Ein anderer Ordner hilft hier nicht: Der Abschnitt braucht in der XML-Datei einen anderen Namen.
program-note-name = Das Kommandozeilenprogramm, dessen Meldung unten steht, gibt bei jeder Cheat-Datei, die es nicht erstellen kann, denselben Rat, gleich aus welchem Grund: Bei dieser hilft, wie oben gesagt, kein anderer Ordner.

## Der Zustand jeder Datei: in ihrer Überschrift, in den Zählungen der obersten Zeile, in ihren Zahlen

# Die oberste Zeile zählt die Dateien jedes Zustands: „3 Dateien: 1 fertig, 1 abgebrochen.“
state-counted-ended_early = { $count } vorzeitig beendet
state-counted-stopped = { $count } abgebrochen
state-counted-nothing_made = { $count } ohne Ergebnis
state-counted-nothing_kept = { $count } ganz ersetzt
state-counted-part_kept = { $count } mit ausgelassenen Cheats
state-counted-cheats_do_nothing = { $count } mit wirkungslosen Cheats
state-counted-ready = { $count } fertig
state-counted-not_converted = { $count } nicht konvertiert
# { $states } sind die gezählten Zustände, aufgezählt.
state-count = { $count ->
        [one] { $count } Datei
       *[other] { $count } Dateien
    }: { $states }.
state-ready = Fertig
# Eine Datei, deren Konvertierung die Person mit „Stopp“ abgebrochen hat,
# und eine, deren Konvertierung von selbst vorzeitig endete, an einem
# Fehler: zwei Zustände, jeder mit eigenen Worten.
state-stopped-by-stop = Abgebrochen: „Stopp“ wurde während der Konvertierung gedrückt
# { $outcome } ist eine der outcome-Meldungen.
state-ended_early = Vorzeitig beendet: { $outcome }
state-ended_early-failed = Vorzeitig beendet: die Konvertierung ist fehlgeschlagen
# { $why } ist eine der nothing-made-Meldungen.
state-nothing_made = Nichts erstellt: { $why }
state-nothing_kept = { $files ->
        [one] Nichts übernommen: eine spätere Datei hat die daraus entstandene Cheat-Datei ersetzt
       *[other] Nichts übernommen: spätere Dateien haben alle { $files } daraus entstandenen Cheat-Dateien ersetzt
    }
# { $why } ist part-kept-lost oder part-kept-replaced.
state-part_kept = Teilweise übernommen: { $why }
# { $what } ist eine der do-nothing-Meldungen.
state-cheats_do_nothing = Erstellt, aber { $what }
state-not_converted = Nicht konvertiert: „Stopp“ wurde gedrückt, bevor sie an der Reihe war
nothing-made-not-read = es wurde nichts gelesen
nothing-made-web-page = die Datei ist eine Webseite, keine Cheat-Datei
nothing-made-empty = die Datei ist leer
nothing-made-end-mark = die Datei beginnt mit einem Byte 0x1A (Ctrl-Z, einem Dateiende-Zeichen), das sie beendet
nothing-made-byte-order-mark = ihr Abschnittstrenner steckt hinter einer Byte Order Mark
nothing-made-cheats-without-section = { $cheats ->
        [one] ihr Cheat hat keinen Abschnitt, in den er gehört
       *[other] ihre { $cheats } Cheats haben keinen Abschnitt, in den sie gehören
    }
nothing-made-no-section = die Datei enthält keinen Abschnitt mit Cheats
# { $lost } der { $read } Cheats der Datei sind nicht im Ergebnis.
# Ein Teil der Cheats der Datei, nicht alle: { $lost } von ihren { $read }.
part-kept-lost = { $lost } von ihren { $read } Cheats { $lost ->
        [one] ist
       *[other] sind
    } nicht im Ergebnis
part-kept-all-lost = { $read ->
        [one] ihr Cheat ist nicht im Ergebnis
       *[other] ihre { $read } Cheats sind nicht im Ergebnis
    }
part-kept-replaced = eine spätere Datei hat { $replaced } von { $files ->
        [one] { $files } daraus entstandenen Cheat-Datei
       *[other] { $files } daraus entstandenen Cheat-Dateien
    } ersetzt
do-nothing-no-cheat = darin steht kein Cheat
do-nothing-all = { $cheats ->
        [one] ihr Cheat bewirkt in Pelagon nichts
       *[other] ihre { $cheats } Cheats bewirken in Pelagon nichts
    }
do-nothing-some = { $idle } von { $cheats ->
        [one] { $cheats } Cheat
       *[other] { $cheats } Cheats
    } { $idle ->
        [one] bewirkt
       *[other] bewirken
    } in Pelagon nichts
counts-read-before-stop = { $lines ->
        [one] { $lines } Zeile
       *[other] { $lines } Zeilen
    } vor dem Stopp gelesen: { $sections ->
        [one] { $sections } Abschnitt
       *[other] { $sections } Abschnitte
    }, { $cheats ->
        [one] { $cheats } Cheat
       *[other] { $cheats } Cheats
    }
counts-stopped = { $lines ->
        [one] { $lines } Zeile wurde
       *[other] { $lines } Zeilen wurden
    } vor dem vorzeitigen Ende gelesen; { $files ->
        [one] { $files } Cheat-Datei
       *[other] { $files } Cheat-Dateien
    } übernommen
counts-lines = { $lines ->
        [one] { $lines } Zeile
       *[other] { $lines } Zeilen
    }
counts-made = { $files ->
        [one] { $files } Cheat-Datei
       *[other] { $files } Cheat-Dateien
    }, { $cheats ->
        [one] { $cheats } Cheat
       *[other] { $cheats } Cheats
    }
counts-kept = { $files ->
        [one] { $files } Cheat-Datei
       *[other] { $files } Cheat-Dateien
    }, { $cheats ->
        [one] { $cheats } Cheat
       *[other] { $cheats } Cheats
    } übernommen
stopped-unfinished = Die Cheat-Datei { $name } aus dem Abschnitt in Zeile { $line } wurde nicht fertig und ist nicht im Ergebnis.
stopped-completed = { $files ->
        [one] Die Cheat-Datei, die vor dem Stopp fertig wurde, bleibt erhalten.
       *[other] Die { $files } Cheat-Dateien, die vor dem Stopp fertig wurden, bleiben erhalten.
    }
stopped-advice = Um alles zu erhalten, konvertieren Sie die Datei mit dem Button oben erneut vollständig in dieses Ergebnis.
cheat-file-cheats = { $cheats ->
        [one] { $cheats } Cheat
       *[other] { $cheats } Cheats
    }

## Was nur der Durchlauf weiß: gleichnamige Dateien aus zwei Eingaben

replaced-by-later = { $replaced ->
        [one] { $all ->
            [yes] Die daraus entstandene Cheat-Datei wurde
           *[no] { $replaced } von ihren { $files } Cheat-Dateien wurde
        }
       *[other] { $all ->
            [yes] Alle { $replaced } daraus entstandenen Cheat-Dateien wurden
           *[no] { $replaced } von ihren { $files } Cheat-Dateien wurden
        }
    } durch eine spätere Datei dieses Durchlaufs ersetzt, die einen gleichnamigen Abschnitt enthält, daher sind die Cheats { $replaced ->
        [one] dieser Cheat-Datei
       *[other] dieser Cheat-Dateien
    } nicht im Ergebnis.
replaced-by-later-advice = Benennen Sie einen der beiden Abschnitte in seiner XML-Datei um, oder konvertieren Sie die Dateien einzeln, jede in ein eigenes Ergebnis.
replaced-by-later-example = { $name } aus Zeile { $line }, ersetzt durch { $by_file }, Zeile { $by_line }
replaced-earlier = { $count ->
        [one] { $count } Abschnitt hat eine Cheat-Datei erstellt, deren Namen schon eine Cheat-Datei aus einer früheren Datei dieses Durchlaufs trug, und diese ersetzt.
       *[other] { $count } Abschnitte haben Cheat-Dateien erstellt, deren Namen schon Cheat-Dateien aus einer früheren Datei dieses Durchlaufs trugen, und diese ersetzt.
    }
replaced-earlier-example = Zeile { $line } ({ $name }) ersetzte die Datei aus { $of_file }, Zeile { $of_line }

## Die oberste Zeile eines Ergebnisses

# „4 Cheat-Dateien, 40 Cheats.“
kept-cheats = { $files ->
        [one] { $files } Cheat-Datei
       *[other] { $files } Cheat-Dateien
    }, { $cheats ->
        [one] { $cheats } Cheat
       *[other] { $cheats } Cheats
    }.
kept-cheats-idle = { $files ->
        [one] { $files } Cheat-Datei
       *[other] { $files } Cheat-Dateien
    }, { $cheats ->
        [one] { $cheats } Cheat
       *[other] { $cheats } Cheats
    } ({ $idle ->
        [one] { $idle } davon wird in Pelagon nichts bewirken
       *[other] { $idle } davon werden in Pelagon nichts bewirken
    }).
# { $heading } ist der Zustand der Datei, wie ihn ihre Überschrift nennt.
one-file-heading = { $heading }.
one-file-stopped-none = Davor wurde keine Cheat-Datei fertig.
one-file-stopped-kept = { $files ->
        [one] Die Cheat-Datei, die davor fertig wurde, ist bereit.
       *[other] Die { $files } Cheat-Dateien, die davor fertig wurden, sind bereit.
    }
# { $cheats } ist kept-cheats oder kept-cheats-idle.
ready = Fertig: { $cheats }
# { $what } ist eine der do-nothing-Meldungen.
one-file-made-idle = { $files ->
        [one] { $files } Cheat-Datei
       *[other] { $files } Cheat-Dateien
    } erstellt, aber { $what }.
one-file-made-empty = { $files ->
        [one] { $files } Cheat-Datei erstellt, aber sie enthält keinen Cheat.
       *[other] { $files } Cheat-Dateien erstellt, aber keine davon enthält einen Cheat.
    }
# Die oberste Zeile bei einer Datei, deren Konvertierung vorzeitig endete:
# wo, warum, was verloren ging und was zu tun ist. { $why } ist eine der
# cause-Meldungen oder eine der outcome-Meldungen.
ended-early-at = Die Konvertierung von { $name } endete vorzeitig in Zeile { $line }: { $why }.
# { $outcome } ist eine der outcome-Meldungen.
ended-early-unread = Die Konvertierung von { $name } endete vorzeitig: { $outcome }.
ended-early-unreached = { $sections ->
        [one] Der Abschnitt hinter dieser Zeile wurde nie erreicht: Für ihn wurde keine Cheat-Datei erstellt.
       *[other] Die { $sections } Abschnitte hinter dieser Zeile wurden nie erreicht: Für sie wurde keine Cheat-Datei erstellt.
    }
ended-early-rename = Benennen Sie diesen Abschnitt in Zeile { $line } der Datei um und konvertieren Sie die Datei erneut.
ended-early-again = Beheben Sie das und konvertieren Sie die Datei erneut.
ended-early-more = { $count ->
        [one] Auch bei einer weiteren Datei endete die Konvertierung vorzeitig: Siehe unten.
       *[other] Auch bei { $count } weiteren Dateien endete die Konvertierung vorzeitig: Siehe unten.
    }
stopped-while-converting = Beim Konvertieren von { $name } abgebrochen.
stopped-while-converting-of = Beim Konvertieren von { $name } abgebrochen (Datei { $number } von { $count }).
stopped-none-kept = Vor dem Stopp wurde keine Cheat-Datei fertig.
stopped-kept = { $files ->
        [one] Die Cheat-Datei, die vor dem Stopp fertig wurde, bleibt erhalten.
       *[other] Die { $files } Cheat-Dateien, die vor dem Stopp fertig wurden, bleiben erhalten.
    }
see-below = Was geprüft werden sollte, steht unten.
nothing-needs-look = Es muss nichts geprüft werden.
# { $names } sind die ersten Namen oder names-and-more.
files-need-look = { $count ->
        [one] { $count } Datei sollte geprüft werden: { $names }.
       *[other] { $count } Dateien sollten geprüft werden: { $names }.
    }
zip-not-offered = Cheats.zip wird nicht angeboten: Eine einfache ZIP-Datei fasst höchstens { $files } Dateien und { $gibibytes } GiB. Laden Sie die Dateien einzeln herunter.
result-for-one = Für { $name }.
result-for-many = Für { $count ->
        [one] { $count } Datei
       *[other] { $count } Dateien
    }: { $names }.
# { $example } ist ein Pfad wie …\Pelagon\Cheats\Game.dat.
next-step-folder = Pelagon liest seine Cheat-Dateien aus einem Ordner namens Cheats in seinem eigenen Ordner.
next-step-folder-example = Pelagon liest seine Cheat-Dateien aus einem Ordner namens Cheats in seinem eigenen Ordner, zum Beispiel { $example }.
# { $nested } ist der Pfad Cheats\Cheats (oder Cheats/Cheats).
next-step-zip = Cheats.zip enthält einen solchen Ordner: Entpacken Sie die ZIP-Datei in den Pelagon-Ordner (den, in dem Cheats liegt oder liegen wird), dann kommen ihre Dateien zu den vorhandenen hinzu. Nicht in Cheats selbst entpacken: Das ergäbe { $nested }, und diesen Ordner liest Pelagon nicht.
next-step-save = „In Ordner speichern…“ fragt nach dem Pelagon-Ordner oder nach Cheats selbst und legt die Dateien dort im Ordner Cheats ab.
next-step-save-or-download = „In Ordner speichern…“ fragt nach dem Pelagon-Ordner oder nach Cheats selbst und legt die Dateien dort im Ordner Cheats ab; oder laden Sie die Dateien unten einzeln herunter.

## Was eine Auswahl von Dateien ausließ

# { $names } sind die ersten Namen oder names-and-more.
folder-without-xml = Der Ordner enthält keine .xml-Datei; es wurde nichts konvertiert.
folder-without-xml-others = Der Ordner enthält keine .xml-Datei ({ $count ->
        [one] { $count } andere Datei
       *[other] { $count } andere Dateien
    } übersprungen: { $names }); es wurde nichts konvertiert.
folder-skipped = { $count ->
        [one] { $count } Datei, die keine .xml-Datei ist, wurde übersprungen: { $names }.
       *[other] { $count } Dateien, die keine .xml-Dateien sind, wurden übersprungen: { $names }.
    }

## Die Statuszeile und was die Seite während der Konvertierung sagt

status-loading = Der Konverter wird geladen…
status-ready = Bereit: Wählen Sie Cheat-Dateien aus.
status-converting-one = { $name } wird konvertiert…
status-converting = { $count ->
        [one] { $count } Datei wird
       *[other] { $count } Dateien werden
    } konvertiert…
status-converting-rest = Die { $count } Dateien ab { $name } werden konvertiert…
status-nothing-to-convert = Nichts zu konvertieren: Wählen Sie Cheat-Dateien (.xml) oder einen Ordner mit solchen Dateien aus, oder ziehen Sie sie auf diese Seite.
status-unsupported-workers = Diese Seite braucht einen Browser mit WebAssembly und Web Workers (einen aktuellen Chromium, Firefox oder Edge, oder Safari ab Version 16.4). Das Kommandozeilenprogramm mess2pelagon konvertiert dieselben Dateien auch ohne Browser.
status-unsupported-simd = Diese Seite braucht einen Browser mit WebAssembly SIMD (einen aktuellen Chromium, Firefox oder Edge, oder Safari ab Version 16.4). Das Kommandozeilenprogramm mess2pelagon konvertiert dieselben Dateien auch ohne Browser.
# { $error } ist der Name des Browsers für den Fehler, etwa NotReadableError.
status-drop-unreadable = Was Sie hierher gezogen haben, konnte nicht gelesen werden ({ $error }). Einen Ordner können Sie stattdessen mit „Ordner auswählen…“ angeben.
# { $error } sind die Worte des Browsers selbst; sie bleiben unverändert.
status-not-loaded = Der Konverter konnte nicht geladen werden: { $error }
status-converter-stopped = Der Konverter wurde unerwartet beendet: { $error }
status-converter-stopped-unknown = Der Konverter wurde unerwartet beendet: ein Fehler in seinem Worker
reading-one = { $name } wird gelesen
reading-of = { $name } wird gelesen ({ $number } von { $count })
# { $read } und { $total } sind Größen, etwa „12,3 MB“.
read-of = { $read } von { $total }
read-so-far = { $read } gelesen
convert-not-converted = { $count ->
        [one] Die nicht konvertierte Datei konvertieren
       *[other] Die { $count } nicht konvertierten Dateien konvertieren
    }
convert-again = { $name } erneut vollständig konvertieren
convert-again-and-rest = { $count ->
        [one] { $name } erneut vollständig konvertieren, dazu die nicht konvertierte Datei
       *[other] { $name } erneut vollständig konvertieren, dazu die { $count } nicht konvertierten Dateien
    }

## Die Listen des Ergebnisses und die angezeigte Datei

# In den Einheiten eines Dateimanagers: 1 kB sind 1.000 Bytes.
size-bytes = { $bytes ->
        [one] { $bytes } Byte
       *[other] { $bytes } Bytes
    }
size-kilobytes = { NUMBER($size, minimumFractionDigits: 1, maximumFractionDigits: 1) } kB
size-megabytes = { NUMBER($size, minimumFractionDigits: 1, maximumFractionDigits: 1) } MB
size-gigabytes = { NUMBER($size, minimumFractionDigits: 1, maximumFractionDigits: 1) } GB
page-one = Datei { $number } von { $count }
page-range = Dateien { $first }–{ $last } von { $count }
batch-heading = Was jede Datei enthielt ({ $count ->
        [one] { $count } Datei
       *[other] { $count } Dateien
    })
batch-heading-stopped = Was jede Datei enthielt ({ $count ->
        [one] { $count } Datei
       *[other] { $count } Dateien
    }, { $stopped } vor dem Ende abgebrochen, zuerst aufgeführt)
batch-heading-not-converted = Was jede Datei enthielt ({ $count ->
        [one] { $count } Datei
       *[other] { $count } Dateien
    }, { $not_converted } nicht konvertiert)
batch-heading-stopped-not-converted = Was jede Datei enthielt ({ $count ->
        [one] { $count } Datei
       *[other] { $count } Dateien
    }, { $stopped } vor dem Ende abgebrochen, zuerst aufgeführt, { $not_converted } nicht konvertiert)
files-heading = Erstellte Cheat-Dateien ({ $count }): Wählen Sie eine aus, um sie anzusehen
# Die Überschrift einer Datei: „a.xml — Fertig · 1 Cheat-Datei, 12 Cheats. Bitte prüfen.“
needs-look = Bitte prüfen.
nothing-in-it-needs-look = Darin muss nichts geprüft werden.
program-says = Was das Kommandozeilenprogramm meldet (Exit-Status { $status })
download = herunterladen
download-file = { $name } herunterladen
# { $cheats } ist cheat-file-cheats; { $size } eine Größe.
file-entry-counts = ({ $cheats })
file-entry-counts-size = ({ $cheats }, { $size })
viewer-size-part = { $size }; die ersten { $shown } werden angezeigt. Laden Sie die Datei herunter, um den Rest zu sehen.

## Speichern in einen Ordner

saving-no-folder = Es wurde kein Ordner ausgewählt; es wurde nichts gespeichert.
# { $error } sind die Worte des Browsers selbst; sie bleiben unverändert.
saving-folder-not-opened = Der Ordner konnte nicht geöffnet werden ({ $error }); es wurde nichts gespeichert.
saving-looking = { $where } wird geprüft…
saving-would-replace = { $count ->
        [one] { $count } Datei ist bereits in { $where } vorhanden und würde ersetzt werden:
       *[other] { $count } Dateien sind bereits in { $where } vorhanden und würden ersetzt werden:
    }
saving-nothing-replaced = Es wurde nichts gespeichert und keine Datei ersetzt.
saving-one-of = Datei { $number } von { $count } wird in { $where } gespeichert…
saving-saved = { $count ->
        [one] { $count } Datei
       *[other] { $count } Dateien
    } in { $where } gespeichert.
saving-saved-some = { $saved } von { $count ->
        [one] { $count } Datei
       *[other] { $count } Dateien
    } in { $where } gespeichert; { $failed ->
        [one] { $failed } Datei wurde
       *[other] { $failed } Dateien wurden
    } nicht gespeichert:
saving-not-saved = { $name }: nicht gespeichert ({ $error })
# { $folder } ist der Name des ausgewählten Ordners.
saving-cheats-not-made = In { $folder } konnte kein Ordner Cheats angelegt werden ({ $error }); es wurde nichts gespeichert.
saving-cheats-not-made-unnamed = Im ausgewählten Ordner konnte kein Ordner Cheats angelegt werden ({ $error }); es wurde nichts gespeichert.
