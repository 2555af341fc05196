## The page itself

page-title = mess2pelagon: MESS-Cheats (XML) in Pelagon-Cheat-Dateien konvertieren
page-heading = MESS-Cheats (XML) in Pelagon-Cheat-Dateien konvertieren
page-intro = Wählen Sie Cheat-Dateien im XML-Format des Emulators MESS aus. Daraus entstehen die { $dat }-Cheat-Dateien, die Pelagon liest, eine pro Abschnitt, bereit zum Herunterladen als { $zip } oder, sofern der Browser es unterstützt, zum direkten Speichern im Pelagon-Ordner.
page-privacy = Ihre Dateien verlassen diesen Computer nie: Die Konvertierung läuft innerhalb dieser Seite, mit demselben Konverter wie das Kommandozeilenprogramm { $program }. Es wird nichts hochgeladen, und die Seite funktioniert auch offline.
language-label = Sprache
choose-files = Dateien auswählen…
choose-folder = Ordner auswählen…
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
page-footer = Namen und Beschreibungen werden genau so übernommen, wie sie in der XML-Datei stehen: Die Dateien sind dieselben, die das Kommandozeilenprogramm { $program } daraus erstellt.

## Numbers and lists

names-and-more = { $names } und { $more } weitere
line = Zeile { $line }
quoted-name = „{ $name }“

## What the account of a file found, by the converter's name for each kind

cheat-names = (beginnend mit { $names })
place-for-cheats-advice = Fügen Sie über dem ersten Cheat eine Zeile wie <cheat desc="-= Spielname =-"/> ein: Diese Zeile benennt die Cheat-Datei, in die die Cheats gehören.
finding-action_without_pair = { $count } von { $actions ->
        [one] { $actions } Aktion, die läuft, solange ein Cheat eingeschaltet ist,
       *[other] { $actions } Aktionen, die laufen, solange ein Cheat eingeschaltet ist,
    } { $count ->
        [one] lieferte keine Adresse und keinen Wert und wurde
       *[other] lieferten keine Adresse und keinen Wert und wurden
    } ausgelassen.
finding-action_without_pair-advice = Solche Aktionen geben ihre Adresse in der Form maincpu.pb@ADDRESS=VALUE an, die Cheat-Dateien von Pelagon nicht aufnehmen können: Eine Aktion lässt sich konvertieren, wenn Adresse und Wert nach den ersten { $skipped } Zeichen stehen, wie in { $example }.
finding-action_without_pair-advice-skipped = Steht die Adresse einer Aktion innerhalb der ersten { $skipped } Zeichen nach <action>, die übersprungen werden, verschieben Sie sie dahinter, wie in { $example }.
finding-number_past_window = { $count ->
        [one] { $count } Aktion gibt eine Adresse und einen Wert an, doch der Cheat schreibt sie nicht so, wie es in der Zeile steht
       *[other] { $count } Aktionen geben eine Adresse und einen Wert an, doch der Cheat schreibt sie nicht so, wie es in den Zeilen steht
    }: Eine Zahl reicht über die { $window } Zeichen hinaus, die gelesen werden, oder ein Wert ist mitten in seinem "0x" abgeschnitten oder mit Vorzeichen geschrieben.
finding-number_past_window-advice = Eine Adresse mit bis zu 6 Ziffern, "=" und ein Wert mit bis zu 2 Ziffern passen hinein.
finding-cheat_line_before_section-cheats = { $count ->
        [one] { $count } Cheat steht vor dem ersten Abschnitt und wurde nicht geschrieben: Für ihn ist noch keine Cheat-Datei geöffnet{ $names }.
       *[other] { $count } Cheats stehen vor dem ersten Abschnitt und wurden nicht geschrieben: Für sie ist noch keine Cheat-Datei geöffnet{ $names }.
    }
finding-cheat_line_before_section = { $count ->
        [one] { $count } Skript- oder Aktionszeile steht vor dem ersten Abschnitt und hat
       *[other] { $count } Skript- oder Aktionszeilen stehen vor dem ersten Abschnitt und haben
    } nichts geschrieben: Für sie ist noch keine Cheat-Datei geöffnet.
finding-section_replaced = { $count ->
        [one] { $count } Abschnitt trägt den Namen eines früheren Abschnitts dieser Datei, und seine Cheat-Datei hat die frühere ersetzt.
       *[other] { $count } Abschnitte tragen den Namen eines früheren Abschnitts dieser Datei, und ihre Cheat-Dateien haben die früheren ersetzt.
    }
finding-section_replaced-example = Zeile { $line } ersetzte die Datei aus Zeile { $earlier_line }
finding-section_file_not_created = Die Cheat-Datei eines Abschnitts konnte nicht erstellt werden, und die Konvertierung brach dort ab.
finding-section_file_not_created-example = Zeile { $line }: { $cause }
finding-section_name_not_utf8 = { $count ->
        [one] { $count } Abschnittsname ist nicht in UTF-8 kodiert: Die Seite setzt im Namen seiner Datei
       *[other] { $count } Abschnittsnamen sind nicht in UTF-8 kodiert: Die Seite setzt in den Namen ihrer Dateien
    } { "\uFFFD" } für jedes Byte ein, das sie nicht lesen kann; das Kommandozeilenprogramm behält dagegen die Bytes bei.
finding-section_name_empty = { $count ->
        [one] { $count } Abschnitt hat einen leeren Namen, daher heißt seine Cheat-Datei
       *[other] { $count } Abschnitte haben einen leeren Namen, daher heißt ihre Cheat-Datei
    } „.dat“: Linux und macOS blenden eine solche Datei in normalen Auflistungen aus.
finding-section_name_has_control = { $count ->
        [one] { $count } Abschnittsname enthält
       *[other] { $count } Abschnittsnamen enthalten
    } ein Steuerzeichen, das unverändert in den Dateinamen übernommen wird: Windows lehnt solche Namen ab.
finding-input_ended_at_end_mark = Die Datei endet an einem Byte 0x1A (Ctrl-Z, einem Dateiende-Zeichen), wie es bei Dateien alter Systeme üblich war: { $after ->
        [0] Danach folgt nichts mehr.
        [one] Das Byte danach wurde nicht gelesen.
       *[other] Die { $after } Bytes danach wurden nicht gelesen.
    }
finding-line_in_pieces = { $count ->
        [one] { $count } Zeile hat { $piece } Bytes oder mehr vor ihrem Zeilenumbruch und wurde
       *[other] { $count } Zeilen haben { $piece } Bytes oder mehr vor ihrem Zeilenumbruch und wurden
    } in Stücken zu je { $piece } Bytes gelesen, jedes Stück als eigene Zeile.
finding-separator_without_terminator = { $count ->
        [one] { $count } Abschnittstrenner hat
       *[other] { $count } Abschnittstrenner haben
    } kein abschließendes " =-"/>": Als Name wurde alles bis zum schließenden Anführungszeichen genommen oder, wo keines folgt, bis zum Zeilenende.
finding-cheat_start_without_terminator = { $count ->
        [one] { $count } Cheat-Anfang hat
       *[other] { $count } Cheat-Anfänge haben
    } kein abschließendes '">': Als Beschreibung wurde alles bis zum nächsten Anführungszeichen genommen oder, wo keines folgt, bis zum Zeilenende.
finding-cheat_without_pair = { $count } von { $cheats ->
        [one] { $cheats } Cheat
       *[other] { $cheats } Cheats
    } { $count ->
        [one] hat keine Adresse und keinen Wert geschrieben: Keine seiner Aktionen lieferte sie, daher bewirkt er nichts, wenn er in Pelagon eingeschaltet wird.
       *[other] haben keine Adresse und keinen Wert geschrieben: Keine ihrer Aktionen lieferte sie, daher bewirken sie nichts, wenn sie in Pelagon eingeschaltet werden.
    }
finding-input_empty = Die Datei ist leer: Es gibt darin nichts zu konvertieren.
finding-input_empty-advice = Ist das die Datei, die Sie meinten? Wählen Sie noch einmal die Cheat-Datei selbst (.xml) aus.
finding-no_section = Die Datei enthält keine Cheats: Keine Zeile beginnt mit <cheat desc="-= , womit ein Abschnitt und seine Cheat-Datei beginnen.
finding-no_section-advice = Ist das eine Cheat-Datei von MESS? Eine solche Datei enthält Zeilen wie <cheat desc="-= Spielname =-"/>, auf die jeweils ihre Cheats folgen.
finding-cheats_without_section = Die Datei enthält { $cheats ->
        [one] { $cheats } Cheat
       *[other] { $cheats } Cheats
    }, aber keinen Abschnittstrenner, der eine Cheat-Datei dafür öffnet, daher wurde nichts geschrieben.
finding-tag_behind_byte_order_mark = { $count ->
        [one] { $count } Zeile beginnt
       *[other] { $count } Zeilen beginnen
    } mit einer Byte Order Mark (den Bytes EF BB BF, die manche Editoren an den Anfang setzen), die das Tag dahinter verdeckt: { $count ->
        [one] Die Zeile wurde gelesen, als enthielte sie gar kein Tag.
       *[other] Die Zeilen wurden gelesen, als enthielten sie gar kein Tag.
    }
finding-tag_behind_byte_order_mark-advice = Speichern Sie die Datei als „UTF-8“ statt als „UTF-8 mit BOM“ oder entfernen Sie die Byte Order Mark, und konvertieren Sie die Datei dann erneut.
finding-nothing_before_end_mark = Die Datei beginnt mit einem Byte 0x1A (Ctrl-Z, einem Dateiende-Zeichen), das sie für den Konverter beendet: Was danach folgt, wurde nicht gelesen, daher wurde nichts erstellt.
finding-nothing_before_end_mark-advice = Ist das die Datei, die Sie meinten? Falls sie Cheats enthält, stehen diese hinter diesem Byte.
finding-input_is_web_page = Diese Datei ist eine Webseite (sie beginnt mit <!DOCTYPE html> oder <html>), keine Cheat-Datei: Gespeichert wurde die Seite, die die Cheat-Datei angezeigt hat, nicht die Datei selbst.
finding-input_is_web_page-advice = Öffnen Sie im Browser die reine Textansicht der Cheat-Datei (auf einer Code-Website über den Button „Raw“) und speichern Sie diese.
finding-cheat_start_before_cheat_end = { $count ->
        [one] { $count } Cheat beginnt,
       *[other] { $count } Cheats beginnen,
    } bevor der Cheat darüber mit </cheat> beendet wurde: Beide Einträge tragen in der Cheat-Datei dieselbe Nummer.
finding-cheat_start_before_cheat_end-example = Zeile { $line }, innerhalb des Cheats aus Zeile { $earlier_line }
finding-cheat_start_before_cheat_end-advice = Fügen Sie über dieser Zeile das fehlende </cheat> ein.
finding-cheat_start_in_run_script = { $count ->
        [one] { $count } Cheat beginnt,
       *[other] { $count } Cheats beginnen,
    } während die Zeile "1=On" des Run-Skripts darüber noch nicht abgeschlossen ist (sein </script> fehlt): Die Nummer des Cheats wird ans Ende dieser Zeile geschrieben, und der Eintrag des Cheats darüber wird dadurch unbrauchbar.
finding-cheat_start_in_run_script-example = Zeile { $line }, während das Run-Skript aus Zeile { $earlier_line } noch offen ist
finding-cheat_start_in_run_script-advice = Fügen Sie über dieser Zeile das fehlende </script> ein.
finding-section_not_reached = { $count ->
        [one] { $count } Abschnitt steht hinter der Zeile, an der die Konvertierung abbrach: Er wurde nie erreicht, und für ihn wurde keine Cheat-Datei erstellt.
       *[other] { $count } Abschnitte stehen hinter der Zeile, an der die Konvertierung abbrach: Keiner davon wurde erreicht, und für keinen wurde eine Cheat-Datei erstellt.
    }
finding-section_not_reached-advice = Beheben Sie, woran die Konvertierung abbrach, und konvertieren Sie die Datei erneut: Dann werden auch diese Abschnitte erstellt.
finding-section_name_hidden = { $count ->
        [one] { $count } Abschnittsname beginnt mit „.“, und damit auch der Name seiner Cheat-Datei
       *[other] { $count } Abschnittsnamen beginnen mit „.“, und damit auch die Namen ihrer Cheat-Dateien
    } (ein Abschnitt namens „..“ ergibt „...dat“): Linux und macOS blenden solche Dateien in normalen Auflistungen aus.
finding-script_start_in_run_script = { $count ->
        [one] { $count } Skript, das nicht läuft, solange der Cheat eingeschaltet ist, sondern zu einem anderen Zeitpunkt (etwa beim Ein- oder Ausschalten), beginnt, während noch ein Run-Skript offen ist (sein </script> fehlt): Seine Aktionen wurden in die Zeile "1=On" des Cheats geschrieben, als liefen sie, solange der Cheat eingeschaltet ist.
       *[other] { $count } Skripte, die nicht laufen, solange der Cheat eingeschaltet ist, sondern zu einem anderen Zeitpunkt (etwa beim Ein- oder Ausschalten), beginnen, während noch ein Run-Skript offen ist (sein </script> fehlt): Die Aktionen dieser Skripte wurden in die Zeile "1=On" des Cheats geschrieben, als liefen sie, solange der Cheat eingeschaltet ist.
    }
finding-script_start_in_run_script-example = Zeile { $line }, im Skript aus Zeile { $earlier_line }
finding-script_start_in_run_script-advice = Schließen Sie das Run-Skript mit </script>, bevor das andere Skript beginnt.
finding-run_script_start_in_run_script = { $count ->
        [one] { $count } Run-Skript beginnt,
       *[other] { $count } Run-Skripte beginnen,
    } während die Zeile "1=On" des Run-Skripts darüber noch nicht abgeschlossen ist (sein </script> fehlt): Das "1=On," des neuen Skripts wurde ans Ende dieser Zeile geschrieben, und der Eintrag des Cheats wird dadurch unbrauchbar.
finding-run_script_start_in_run_script-example = Zeile { $line }, während das Run-Skript aus Zeile { $earlier_line } noch offen ist
finding-run_script_start_in_run_script-advice = Fügen Sie das fehlende </script> ein, bevor das nächste Run-Skript beginnt.
finding-run_script_open_at_end = { $count ->
        [one] { $count } Abschnitt endet, während die Zeile "1=On" eines Run-Skripts noch nicht abgeschlossen ist (sein </script> fehlt): Die letzte Zeile seiner Cheat-Datei hat keinen Zeilenumbruch, und Pelagon liest den letzten Cheat darin womöglich nicht.
       *[other] { $count } Abschnitte enden, während die Zeile "1=On" eines Run-Skripts noch nicht abgeschlossen ist (sein </script> fehlt): Die letzte Zeile ihrer Cheat-Dateien hat jeweils keinen Zeilenumbruch, und Pelagon liest den letzten Cheat darin womöglich nicht.
    }
finding-run_script_open_at_end-example = Zeile { $line }, während das Run-Skript aus Zeile { $earlier_line } noch offen ist
finding-run_script_open_at_end-advice = Fügen Sie das fehlende </script> am Ende des Run-Skripts ein.
finding-cheat_number_skipped = { $count ->
        [one] { $count } Cheat-Eintrag trägt in der Cheat-Datei eine zu hohe Nummer, weil ein </cheat> darüber keinen Cheat beendet hat (ein Cheat wurde zweimal beendet, oder ein </cheat> steht vor dem ersten Cheat des Abschnitts): Die Nummerierung hat eine Lücke.
       *[other] { $count } Cheat-Einträge tragen in der Cheat-Datei eine zu hohe Nummer, weil jeweils ein </cheat> darüber keinen Cheat beendet hat (ein Cheat wurde zweimal beendet, oder ein </cheat> steht vor dem ersten Cheat des Abschnitts): Die Nummerierung hat eine Lücke.
    }
finding-cheat_number_skipped-example = Zeile { $line }, nach dem überzähligen </cheat> in Zeile { $earlier_line }
finding-cheat_number_skipped-advice = Entfernen Sie das überzählige </cheat>.
finding-run_script_outside_cheat = { $count ->
        [one] { $count } Aktion eines Run-Skripts, das nicht in ihrem Cheat begann, hat ihre Adresse und ihren Wert geschrieben (das Skript begann in einem früheren Cheat und wurde nie mit </script> geschlossen, oder es steht außerhalb jedes Cheats): Adresse und Wert landeten im Eintrag eines Cheats, zu dem das Skript nicht gehört, oder vor dem ersten Eintrag der Cheat-Datei.
       *[other] { $count } Aktionen eines Run-Skripts, das nicht in ihrem Cheat begann, haben ihre Adresse und ihren Wert geschrieben (das Skript begann in einem früheren Cheat und wurde nie mit </script> geschlossen, oder es steht außerhalb jedes Cheats): Adressen und Werte landeten im Eintrag eines Cheats, zu dem das Skript nicht gehört, oder vor dem ersten Eintrag der Cheat-Datei.
    }
finding-run_script_outside_cheat-example = { $cheat_line ->
        [0] Zeile { $line }, im Run-Skript aus Zeile { $earlier_line }, vor dem ersten Eintrag
       *[other] Zeile { $line }, im Run-Skript aus Zeile { $earlier_line }, im Eintrag des Cheats aus Zeile { $cheat_line }
    }
finding-run_script_outside_cheat-advice = Schließen Sie jedes Run-Skript innerhalb seines eigenen Cheats mit </script>.
finding-section_name_not_on_windows = { $count ->
        [one] { $count } Abschnittsname kann unter Windows kein Dateiname sein (ein Gerätename wie CON, NUL, COM1 oder LPT1, auch mit Dateiendung, oder ein Name mit einem der Zeichen < > : " |⁠ ? * oder einem Steuerzeichen): Die Cheat-Datei des Abschnitts wird hier erstellt, doch Windows weist sie zurück, auch beim Entpacken.
       *[other] { $count } Abschnittsnamen können unter Windows keine Dateinamen sein (ein Gerätename wie CON, NUL, COM1 oder LPT1, auch mit Dateiendung, oder ein Name mit einem der Zeichen < > : " |⁠ ? * oder einem Steuerzeichen): Die Cheat-Dateien dieser Abschnitte werden hier erstellt, doch Windows weist sie zurück, auch beim Entpacken.
    }
finding-section_name_not_on_windows-advice = Benennen Sie den Abschnitt in der XML-Datei in seiner Zeile um, bevor Sie die Dateien weitergeben oder unter Windows entpacken.
finding-section_name_case_twin = { $count ->
        [one] { $count } Abschnittsname unterscheidet sich vom Namen eines früheren Abschnitts nur in der Groß- und Kleinschreibung: Hier ergibt er eine eigene Cheat-Datei, unter Windows ergeben beide Namen aber dieselbe Datei, und die spätere ersetzt die frühere.
       *[other] { $count } Abschnittsnamen unterscheiden sich vom Namen eines früheren Abschnitts jeweils nur in der Groß- und Kleinschreibung: Hier ergibt jeder eine eigene Cheat-Datei, unter Windows ergeben beide Namen aber dieselbe Datei, und die spätere ersetzt die frühere.
    }
finding-section_name_case_twin-example = Zeile { $line }, wie Zeile { $earlier_line } bis auf die Groß- und Kleinschreibung
finding-section_name_case_twin-advice = Benennen Sie einen der beiden Abschnitte in der XML-Datei um.
finding-action_outside_run_script = { $count ->
        [one] { $count } Aktion, die nicht läuft, solange ein Cheat eingeschaltet ist, sondern zu einem anderen Zeitpunkt (etwa beim Ein- oder Ausschalten), wurde ausgelassen
       *[other] { $count } Aktionen, die nicht laufen, solange ein Cheat eingeschaltet ist, sondern zu einem anderen Zeitpunkt (etwa beim Ein- oder Ausschalten), wurden ausgelassen
    }, wie alle solchen Aktionen: In Pelagon zählt nur, was ein Cheat schreibt, solange er eingeschaltet ist.
finding-names_unchecked = Diese Datei hat so viele Abschnitte, dass der Speicher für ihre Namen nicht ausreichte: Bei den späteren wurde nicht mehr geprüft, ob ein früherer Abschnitt denselben Namen hatte, daher kann eine Datei eine andere ersetzt haben, ohne dass hier darauf hingewiesen wird.
examples-first = Zum Beispiel { $where }
examples-next = ; { $where }
examples-end = .

## Why a section's cheat file could not be made, by the converter's name for each cause

cause-name_holds_slash = Der Abschnittsname enthält ein „/“, das aus dem Ordner Cheats hinausführen würde
cause-name_holds_backslash = Der Abschnittsname enthält ein „\“, das aus dem Ordner Cheats hinausführen würde
cause-name_holds_nul = Der Abschnittsname enthält ein NUL-Byte, das einen Dateinamen beendet
cause-name_special_on_windows = Der Abschnittsname ist ein Name, den Windows für ein Gerät reserviert, oder enthält ein „:“
cause-cheats_not_a_folder = Wo der Ordner sein sollte, liegt eine Datei namens Cheats
cause-folder_in_the_way = Wo die Datei sein sollte, liegt ein Ordner mit ihrem Namen
cause-device_in_the_way = Laut System liegt dort, wo die Datei sein sollte, ein Gerät und keine Datei
cause-permission_denied = Das System hat den Schreibzugriff auf die Datei verweigert
cause-name_too_long = Der Abschnittsname ist länger, als ein Dateiname sein darf
cause-name_not_taken = Der Abschnittsname enthält ein Zeichen, das in Dateinamen nicht erlaubt ist
cause-disk_full = Der Datenträger ist voll
cause-other = Die Datei konnte nicht erstellt werden

## What ended a file's conversion, by the converter's name for each outcome

outcome-converting = nicht abgeschlossen
outcome-converted = konvertiert
outcome-input_not_read = Die Datei konnte nicht bis zum Ende gelesen werden
outcome-section_not_created = Die Cheat-Datei eines Abschnitts konnte nicht erstellt werden
outcome-output_not_written = Eine Cheat-Datei konnte nicht vollständig geschrieben werden
outcome-input_not_opened = Die Datei konnte nicht geöffnet werden
cause-input_not_read = Die Datei konnte nicht bis zum Ende gelesen werden: Vielleicht wurde sie verschoben, umbenannt oder geändert, seit sie ausgewählt wurde. Wählen Sie sie erneut aus.
cause-input_not_opened = Die Datei konnte nicht geöffnet werden: Vielleicht wurde sie verschoben, umbenannt oder gelöscht, seit sie ausgewählt wurde. Wählen Sie sie erneut aus.
cause-on-line = Die Ursache in Zeile { $line }: { $cause }.
cause-name-needs-change = Ein anderer Ordner hilft hier nicht: Der Abschnitt braucht in der XML-Datei einen anderen Namen.
program-note-name = Das Kommandozeilenprogramm, dessen Meldung unten steht, gibt bei jeder Cheat-Datei, die es nicht erstellen kann, denselben Rat, gleich aus welchem Grund: Bei dieser hilft, wie oben gesagt, kein anderer Ordner.

## Each file's state: in its heading, in the top line's counts, in its numbers

state-counted-ended_early = { $count } vorzeitig beendet
state-counted-stopped = { $count } abgebrochen
state-counted-nothing_made = { $count } ohne Ergebnis
state-counted-nothing_kept = { $count } ohne übernommene Cheat-Dateien
state-counted-part_kept = { $count } mit ausgelassenen Cheats
state-counted-cheats_do_nothing = { $count } mit wirkungslosen Cheats
state-counted-ready = { $count } fertig
state-counted-not_converted = { $count } nicht konvertiert
state-count = { $count ->
        [one] { $count } Datei
       *[other] { $count } Dateien
    }: { $states }.
state-ready = Fertig
state-stopped-by-stop = Abgebrochen: „Stopp“ wurde während der Konvertierung gedrückt
state-ended_early = Vorzeitig beendet: { $outcome }
state-ended_early-failed = Vorzeitig beendet: Die Konvertierung ist fehlgeschlagen
state-nothing_made = Nichts erstellt: { $why }
state-nothing_kept = { $files ->
        [one] Nichts übernommen: Eine spätere Datei hat die daraus entstandene Cheat-Datei ersetzt
       *[other] Nichts übernommen: Spätere Dateien haben alle { $files } daraus entstandenen Cheat-Dateien ersetzt
    }
state-part_kept = Teilweise übernommen: { $why }
state-cheats_do_nothing = Erstellt: { $what }
state-not_converted = Nicht konvertiert: „Stopp“ wurde gedrückt, bevor sie an der Reihe war
nothing-made-not-read = Es wurde nichts gelesen
nothing-made-web-page = Die Datei ist eine Webseite, keine Cheat-Datei
nothing-made-empty = Die Datei ist leer
nothing-made-end-mark = Die Datei beginnt mit einem Byte 0x1A (Ctrl-Z, einem Dateiende-Zeichen), das sie beendet
nothing-made-byte-order-mark = Der Abschnittstrenner steckt hinter einer Byte Order Mark
nothing-made-cheats-without-section = { $cheats ->
        [one] Der Cheat darin hat keinen Abschnitt, in den er gehört
       *[other] Die { $cheats } Cheats darin haben keinen Abschnitt, in den sie gehören
    }
nothing-made-no-section = Die Datei enthält keinen Abschnitt mit Cheats
part-kept-lost = { $lost } von ihren { $read } Cheats { $lost ->
        [one] ist
       *[other] sind
    } nicht im Ergebnis
part-kept-all-lost = { $read ->
        [one] Der Cheat der Datei ist nicht im Ergebnis
       *[other] Keiner der { $read } Cheats der Datei ist im Ergebnis
    }
part-kept-replaced = Eine spätere Datei hat { $replaced } der { $files ->
        [one] { $files } daraus entstandenen Cheat-Datei
       *[other] { $files } daraus entstandenen Cheat-Dateien
    } ersetzt
do-nothing-no-cheat = Darin steht kein Cheat
do-nothing-all = { $cheats ->
        [one] Der Cheat darin bewirkt in Pelagon nichts
       *[other] Die { $cheats } Cheats darin bewirken in Pelagon nichts
    }
do-nothing-some = { $idle } von { $cheats ->
        [one] { $cheats } Cheat
       *[other] { $cheats } Cheats
    } { $idle ->
        [one] bewirkt
       *[other] bewirken
    } in Pelagon nichts
counts-read-before-stop = { $lines ->
        [one] { $lines } Zeile
       *[other] { $lines } Zeilen
    } vor dem Stopp gelesen: { $sections ->
        [one] { $sections } Abschnitt
       *[other] { $sections } Abschnitte
    }, { $cheats ->
        [one] { $cheats } Cheat
       *[other] { $cheats } Cheats
    }
counts-stopped = { $lines ->
        [one] { $lines } Zeile
       *[other] { $lines } Zeilen
    } bis zum vorzeitigen Ende gelesen; { $files ->
        [one] { $files } Cheat-Datei
       *[other] { $files } Cheat-Dateien
    } übernommen
counts-lines = { $lines ->
        [one] { $lines } Zeile
       *[other] { $lines } Zeilen
    }
counts-made = { $files ->
        [one] { $files } Cheat-Datei
       *[other] { $files } Cheat-Dateien
    }, { $cheats ->
        [one] { $cheats } Cheat
       *[other] { $cheats } Cheats
    }
counts-kept = { $files ->
        [one] { $files } Cheat-Datei
       *[other] { $files } Cheat-Dateien
    }, { $cheats ->
        [one] { $cheats } Cheat
       *[other] { $cheats } Cheats
    } übernommen
stopped-unfinished = Die Cheat-Datei { $name } aus dem Abschnitt in Zeile { $line } wurde nicht fertig und ist nicht im Ergebnis.
stopped-completed = { $files ->
        [one] Die Cheat-Datei, die vor dem Stopp fertig wurde, bleibt erhalten.
       *[other] Die { $files } Cheat-Dateien, die vor dem Stopp fertig wurden, bleiben erhalten.
    }
stopped-advice = Um alles zu erhalten, konvertieren Sie die Datei mit dem Button oben erneut vollständig in dieses Ergebnis.
cheat-file-cheats = { $cheats ->
        [one] { $cheats } Cheat
       *[other] { $cheats } Cheats
    }

## What only the batch knows: files of two inputs with one name

replaced-by-later = { $replaced ->
        [one] { $all ->
            [yes] Die daraus entstandene Cheat-Datei wurde
           *[no] { $replaced } von ihren { $files } Cheat-Dateien wurde
        }
       *[other] { $all ->
            [yes] Alle { $replaced } daraus entstandenen Cheat-Dateien wurden
           *[no] { $replaced } von ihren { $files } Cheat-Dateien wurden
        }
    } durch eine spätere Datei dieses Durchlaufs ersetzt, die einen gleichnamigen Abschnitt enthält, daher sind die Cheats { $replaced ->
        [one] dieser Cheat-Datei
       *[other] dieser Cheat-Dateien
    } nicht im Ergebnis.
replaced-by-later-advice = Benennen Sie einen der beiden Abschnitte in seiner XML-Datei um, oder konvertieren Sie die Dateien einzeln, jede in ein eigenes Ergebnis.
replaced-by-later-example = { $name } aus Zeile { $line }, ersetzt durch { $by_file }, Zeile { $by_line }
replaced-earlier = { $count ->
        [one] { $count } Abschnitt hat mit seiner Cheat-Datei eine gleichnamige Cheat-Datei aus einer früheren Datei dieses Durchlaufs ersetzt.
       *[other] { $count } Abschnitte haben mit ihren Cheat-Dateien gleichnamige Cheat-Dateien aus früheren Dateien dieses Durchlaufs ersetzt.
    }
replaced-earlier-example = Zeile { $line } ({ $name }) ersetzte die Datei aus { $of_file }, Zeile { $of_line }

## Cheat files that Windows will not take as they are, in the zip or a folder

windows-heading = Vor dem Entpacken unter Windows
windows-intro = Unter Windows lassen sich diese Cheat-Dateien so, wie sie sind, weder anlegen noch entpacken. Die Seite belässt sie so, wie das Kommandozeilenprogramm sie erstellt, damit ihre Namen dort korrigiert werden, wo sie herkommen: in der XML-Datei.
windows-refused-reserved_character = { $name } ({ $input }, Zeile { $line }): Windows erlaubt { $part } nicht in Dateinamen. Benennen Sie diesen Abschnitt in Zeile { $line } um und konvertieren Sie die Datei erneut.
windows-refused-control_character = { $name } ({ $input }, Zeile { $line }): Der Name enthält ein Steuerzeichen, das Windows in Dateinamen nicht erlaubt. Benennen Sie diesen Abschnitt in Zeile { $line } um und konvertieren Sie die Datei erneut.
windows-refused-device_name = { $name } ({ $input }, Zeile { $line }): Windows reserviert den Namen { $part } für ein Gerät, auch mit Dateiendung, und legt keine Datei mit diesem Namen an. Benennen Sie diesen Abschnitt in Zeile { $line } um und konvertieren Sie die Datei erneut.
windows-twin = { $name } ({ $input }, Zeile { $line }) und { $other } ({ $other_input }, Zeile { $other_line }) unterscheiden sich nur in der Groß- und Kleinschreibung: Unter Windows sind sie ein und dieselbe Datei, und die später entpackte ersetzt die andere. Benennen Sie einen der beiden Abschnitte um und konvertieren Sie dessen Datei erneut.
windows-more = { $count ->
        [one] { $count } weitere solche Cheat-Datei ist in der Liste der Cheat-Dateien unten markiert.
       *[other] { $count } weitere solche Cheat-Dateien sind in der Liste der Cheat-Dateien unten markiert.
    }
windows-counted = { $count ->
        [one] { $count } Cheat-Datei lässt sich so, wie sie ist, unter Windows nicht entpacken (siehe „Vor dem Entpacken unter Windows“ unten).
       *[other] { $count } Cheat-Dateien lassen sich so, wie sie sind, unter Windows nicht entpacken (siehe „Vor dem Entpacken unter Windows“ unten).
    }
windows-mark-refused = Windows lehnt diesen Namen ab
windows-mark-twin = unter Windows dieselbe Datei wie { $other }

## The top line of a result

kept-cheats = { $files ->
        [one] { $files } Cheat-Datei
       *[other] { $files } Cheat-Dateien
    }, { $cheats ->
        [one] { $cheats } Cheat
       *[other] { $cheats } Cheats
    }.
kept-cheats-idle = { $files ->
        [one] { $files } Cheat-Datei
       *[other] { $files } Cheat-Dateien
    }, { $cheats ->
        [one] { $cheats } Cheat
       *[other] { $cheats } Cheats
    } ({ $idle ->
        [one] { $idle } davon wird in Pelagon nichts bewirken
       *[other] { $idle } davon werden in Pelagon nichts bewirken
    }).
one-file-heading = { $heading }.
one-file-stopped-none = Davor wurde keine Cheat-Datei fertig.
one-file-stopped-kept = { $files ->
        [one] Die Cheat-Datei, die davor fertig wurde, ist bereit.
       *[other] Die { $files } Cheat-Dateien, die davor fertig wurden, sind bereit.
    }
ready = Fertig: { $cheats }
one-file-made-idle = { $files ->
        [one] { $files } Cheat-Datei
       *[other] { $files } Cheat-Dateien
    } erstellt: { $what }.
one-file-made-empty = { $files ->
        [one] { $files } Cheat-Datei erstellt, aber sie enthält keinen Cheat.
       *[other] { $files } Cheat-Dateien erstellt, aber keine davon enthält einen Cheat.
    }
ended-early-at = Die Konvertierung von { $name } endete vorzeitig in Zeile { $line }: { $why }.
ended-early-unread = Die Konvertierung von { $name } endete vorzeitig: { $outcome }.
ended-early-unreached = { $sections ->
        [one] Der Abschnitt hinter dieser Zeile wurde nie erreicht: Für ihn wurde keine Cheat-Datei erstellt.
       *[other] Die { $sections } Abschnitte hinter dieser Zeile wurden nie erreicht: Für sie wurde keine Cheat-Datei erstellt.
    }
ended-early-rename = Benennen Sie diesen Abschnitt in Zeile { $line } der Datei um und konvertieren Sie die Datei erneut.
ended-early-again = Beheben Sie das und konvertieren Sie die Datei erneut.
ended-early-more = { $count ->
        [one] Auch bei einer weiteren Datei endete die Konvertierung vorzeitig (siehe unten).
       *[other] Auch bei { $count } weiteren Dateien endete die Konvertierung vorzeitig (siehe unten).
    }
stopped-while-converting = Beim Konvertieren von { $name } abgebrochen.
stopped-while-converting-of = Beim Konvertieren von { $name } abgebrochen (Datei { $number } von { $count }).
stopped-none-kept = Vor dem Stopp wurde keine Cheat-Datei fertig.
stopped-kept = { $files ->
        [one] Die Cheat-Datei, die vor dem Stopp fertig wurde, bleibt erhalten.
       *[other] Die { $files } Cheat-Dateien, die vor dem Stopp fertig wurden, bleiben erhalten.
    }
see-below = Was geprüft werden sollte, steht unten.
nothing-needs-look = Es muss nichts geprüft werden.
files-need-look = { $count ->
        [one] { $count } Datei sollte geprüft werden: { $names }.
       *[other] { $count } Dateien sollten geprüft werden: { $names }.
    }
zip-not-offered = Cheats.zip wird nicht angeboten: Eine einfache ZIP-Datei fasst höchstens { $files } Dateien und { $gibibytes } GiB. Laden Sie die Dateien einzeln herunter.
result-for-one = Für { $name }.
result-for-many = Für { $count ->
        [one] { $count } Datei
       *[other] { $count } Dateien
    }: { $names }.
next-step-folder = Pelagon liest seine Cheat-Dateien aus einem Ordner namens Cheats in seinem eigenen Ordner.
next-step-folder-example = Pelagon liest seine Cheat-Dateien aus einem Ordner namens Cheats in seinem eigenen Ordner, zum Beispiel { $example }.
next-step-zip = Cheats.zip enthält einen solchen Ordner: Entpacken Sie die ZIP-Datei in den Pelagon-Ordner (den, in dem Cheats liegt oder liegen wird), dann kommen ihre Dateien zu den vorhandenen hinzu. Entpacken Sie sie nicht in Cheats selbst: Das ergäbe { $nested }, und diesen Ordner liest Pelagon nicht.
next-step-save = „In Ordner speichern…“ fragt nach dem Pelagon-Ordner oder nach Cheats selbst und legt die Dateien dort im Ordner Cheats ab.
next-step-save-or-download = „In Ordner speichern…“ fragt nach dem Pelagon-Ordner oder nach Cheats selbst und legt die Dateien dort im Ordner Cheats ab; oder laden Sie die Dateien unten einzeln herunter.

## What a choice of files left out

folder-without-xml = Der Ordner enthält keine .xml-Datei; es wurde nichts konvertiert.
folder-without-xml-others = Der Ordner enthält keine .xml-Datei ({ $count ->
        [one] { $count } andere Datei
       *[other] { $count } andere Dateien
    } übersprungen: { $names }); es wurde nichts konvertiert.
folder-skipped = { $count ->
        [one] { $count } Datei, die keine .xml-Datei ist, wurde übersprungen: { $names }.
       *[other] { $count } Dateien, die keine .xml-Dateien sind, wurden übersprungen: { $names }.
    }

## The status line, and what the page says while it converts

status-loading = Der Konverter wird geladen…
status-ready = Bereit: Wählen Sie Cheat-Dateien aus.
status-converting-one = { $name } wird konvertiert…
status-converting = { $count ->
        [one] { $count } Datei wird
       *[other] { $count } Dateien werden
    } konvertiert…
status-converting-rest = Die { $count } Dateien ab { $name } werden konvertiert…
status-nothing-to-convert = Nichts zu konvertieren: Wählen Sie Cheat-Dateien (.xml) oder einen Ordner mit solchen Dateien aus, oder ziehen Sie sie auf diese Seite.
status-unsupported-workers = Diese Seite braucht einen Browser mit WebAssembly und Web Workers (einen aktuellen Chromium, Firefox oder Edge, oder Safari ab Version 16.4). Das Kommandozeilenprogramm mess2pelagon konvertiert dieselben Dateien auch ohne Browser.
status-unsupported-simd = Diese Seite braucht einen Browser mit WebAssembly SIMD (einen aktuellen Chromium, Firefox oder Edge, oder Safari ab Version 16.4). Das Kommandozeilenprogramm mess2pelagon konvertiert dieselben Dateien auch ohne Browser.
status-drop-unreadable = Was Sie hierher gezogen haben, konnte nicht gelesen werden ({ $error }). Einen Ordner können Sie stattdessen mit „Ordner auswählen…“ angeben.
status-not-loaded = Der Konverter konnte nicht geladen werden: { $error }
status-converter-stopped = Der Konverter wurde unerwartet beendet: { $error }
status-converter-stopped-unknown = Der Konverter wurde unerwartet beendet: ein Fehler in seinem Worker
reading-one = { $name } wird gelesen
reading-of = { $name } wird gelesen ({ $number } von { $count })
read-of = { $read } von { $total }
read-so-far = { $read } gelesen
convert-not-converted = { $count ->
        [one] Die nicht konvertierte Datei konvertieren
       *[other] Die { $count } nicht konvertierten Dateien konvertieren
    }
convert-again = { $name } erneut vollständig konvertieren
convert-again-and-rest = { $count ->
        [one] { $name } erneut vollständig konvertieren, dazu die nicht konvertierte Datei
       *[other] { $name } erneut vollständig konvertieren, dazu die { $count } nicht konvertierten Dateien
    }

## The result's lists and the file shown

size-bytes = { $bytes ->
        [one] { $bytes } Byte
       *[other] { $bytes } Bytes
    }
size-kilobytes = { NUMBER($size, minimumFractionDigits: 1, maximumFractionDigits: 1) } kB
size-megabytes = { NUMBER($size, minimumFractionDigits: 1, maximumFractionDigits: 1) } MB
size-gigabytes = { NUMBER($size, minimumFractionDigits: 1, maximumFractionDigits: 1) } GB
page-one = Datei { $number } von { $count }
page-range = Dateien { $first }–{ $last } von { $count }
batch-heading = Was jede Datei enthielt ({ $count ->
        [one] { $count } Datei
       *[other] { $count } Dateien
    })
batch-heading-stopped = Was jede Datei enthielt ({ $count ->
        [one] { $count } Datei
       *[other] { $count } Dateien
    }, { $stopped } vor dem Ende abgebrochen, zuerst aufgeführt)
batch-heading-not-converted = Was jede Datei enthielt ({ $count ->
        [one] { $count } Datei
       *[other] { $count } Dateien
    }, { $not_converted } nicht konvertiert)
batch-heading-stopped-not-converted = Was jede Datei enthielt ({ $count ->
        [one] { $count } Datei
       *[other] { $count } Dateien
    }, { $stopped } vor dem Ende abgebrochen, zuerst aufgeführt, { $not_converted } nicht konvertiert)
files-heading = Erstellte Cheat-Dateien ({ $count }): Wählen Sie eine aus, um sie anzusehen
needs-look = Bitte prüfen.
nothing-in-it-needs-look = Darin muss nichts geprüft werden.
program-says = Was das Kommandozeilenprogramm meldet (Exit-Status { $status })
download = herunterladen
download-file = { $name } herunterladen
file-entry-counts = ({ $cheats })
file-entry-counts-size = ({ $cheats }, { $size })
viewer-size-part = { $size }; die ersten { $shown } werden angezeigt. Laden Sie die Datei herunter, um den Rest zu sehen.

## Saving into a folder

saving-no-folder = Es wurde kein Ordner ausgewählt; es wurde nichts gespeichert.
saving-folder-not-opened = Der Ordner konnte nicht geöffnet werden ({ $error }); es wurde nichts gespeichert.
saving-looking = { $where } wird geprüft…
saving-would-replace = { $count ->
        [one] { $count } Datei ist bereits in { $where } vorhanden und würde ersetzt werden:
       *[other] { $count } Dateien sind bereits in { $where } vorhanden und würden ersetzt werden:
    }
saving-nothing-replaced = Es wurde nichts gespeichert und keine Datei ersetzt.
saving-one-of = Datei { $number } von { $count } wird in { $where } gespeichert…
saving-saved = { $count ->
        [one] { $count } Datei
       *[other] { $count } Dateien
    } in { $where } gespeichert.
saving-saved-some = { $saved } von { $count ->
        [one] { $count } Datei
       *[other] { $count } Dateien
    } in { $where } gespeichert; { $failed ->
        [one] { $failed } Datei wurde
       *[other] { $failed } Dateien wurden
    } nicht gespeichert:
saving-not-saved = { $name }: nicht gespeichert ({ $error })
saving-cheats-not-made = In { $folder } konnte kein Ordner Cheats angelegt werden ({ $error }); es wurde nichts gespeichert.
saving-cheats-not-made-unnamed = Im ausgewählten Ordner konnte kein Ordner Cheats angelegt werden ({ $error }); es wurde nichts gespeichert.
