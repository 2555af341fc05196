## The page itself

page-title = mess2pelagon: da cheat XML di MESS a file di cheat per Pelagon
page-heading = Da cheat XML di MESS a file di cheat per Pelagon
page-intro = Scegli dei file di cheat nel formato XML dell'emulatore MESS. Verranno convertiti nei file di cheat { $dat } letti da Pelagon, uno per sezione, pronti da scaricare come { $zip } oppure, se il browser lo consente, da salvare direttamente nella cartella di Pelagon.
page-privacy = I tuoi file non lasciano mai questo computer: la conversione avviene all'interno di questa pagina, con lo stesso convertitore del programma a riga di comando { $program }. Non viene caricato nulla e la pagina funziona anche senza connessione.
language-label = Lingua
choose-files = Scegli i file…
choose-folder = Scegli una cartella…
drop-hint = File di cheat nel formato XML di MESS ({ $xml }), oppure una cartella che li contiene; puoi anche trascinarli in un punto qualsiasi della pagina. Se i file sono più di uno, vengono convertiti nell'ordine in cui sono elencati, in un'unica cartella { $cheats }.
choice-replaces = Una nuova scelta sostituisce il risultato qui sotto.
stop = Interrompi
drop-refused = I file trascinati non sono stati accettati: c'è una conversione in corso. Trascinali di nuovo quando sarà finita, oppure premi prima «Interrompi».
result-title = Risultato
download-zip = Scarica Cheats.zip
save-into-folder = Salva in una cartella…
saving-title = Salvataggio in una cartella
save-replace = Sostituiscili
save-cancel = Annulla
previous-page = Pagina precedente
next-page = Pagina successiva
viewer-close = Chiudi
page-footer = Nomi e descrizioni vengono copiati esattamente come compaiono nel file XML: i file sono proprio quelli che ne ricava il programma a riga di comando { $program }.

## Numbers and lists

names-and-more = { $more ->
        [one] { $names } e { $more } altro
       *[other] { $names } e altri { $more }
    }
line = riga { $line }
quoted-name = «{ $name }»

## What the account of a file found, by the converter's name for each kind

cheat-names = (a cominciare da { $names })
place-for-cheats-advice = Aggiungi sopra il primo cheat una riga come <cheat desc="-= Game name =-"/>: è questa riga a dare il nome al file di cheat in cui finiscono i cheat.
finding-action_without_pair = Su { $actions ->
        [one] { $actions } azione eseguita
        [many] { $actions } di azioni eseguite
       *[other] { $actions } azioni eseguite
    } mentre un cheat è attivo, { $count ->
        [one] { $count } non ha fornito indirizzo e valore ed è stata omessa
       *[other] { $count } non hanno fornito indirizzo e valore e sono state omesse
    }.
finding-action_without_pair-advice = Azioni come queste indicano l'indirizzo nella forma maincpu.pb@ADDRESS=VALUE, che i file di cheat di Pelagon non possono contenere: un'azione viene convertita quando indirizzo e valore si trovano dopo i primi { $skipped } caratteri, come in { $example }.
finding-action_without_pair-advice-skipped = Se l'indirizzo di un'azione si trova nei primi { $skipped } caratteri dopo <action>, che vengono saltati, spostalo dopo di essi, come in { $example }.
finding-number_past_window = { $count ->
        [one] { $count } azione indica un indirizzo e un valore, ma il cheat non li scrive come dice la riga
        [many] { $count } di azioni indicano un indirizzo e un valore, ma il cheat non li scrive come dicono le righe
       *[other] { $count } azioni indicano un indirizzo e un valore, ma il cheat non li scrive come dicono le righe
    }: un numero va oltre i { $window } caratteri che vengono letti, oppure un valore è troncato all'interno del suo "0x" o è preceduto da un segno.
finding-number_past_window-advice = Rientrano nel limite un indirizzo fino a 6 cifre, "=" e un valore fino a 2 cifre.
finding-cheat_line_before_section-cheats = { $count ->
        [one] { $count } cheat{ $names } precede la prima sezione e non è stato scritto: non è ancora aperto alcun file di cheat in cui scriverlo.
        [many] { $count } di cheat{ $names } precedono la prima sezione e non sono stati scritti: non è ancora aperto alcun file di cheat in cui scriverli.
       *[other] { $count } cheat{ $names } precedono la prima sezione e non sono stati scritti: non è ancora aperto alcun file di cheat in cui scriverli.
    }
finding-cheat_line_before_section = { $count ->
        [one] { $count } riga di script o di azione precede la prima sezione e non ha scritto
        [many] { $count } di righe di script o di azione precedono la prima sezione e non hanno scritto
       *[other] { $count } righe di script o di azione precedono la prima sezione e non hanno scritto
    } nulla: non è ancora aperto alcun file di cheat in cui scrivere.
finding-section_replaced = { $count ->
        [one] { $count } sezione ha lo stesso nome di una sezione precedente di questo file, e il suo file ha sostituito quello precedente.
        [many] { $count } di sezioni hanno lo stesso nome di una sezione precedente di questo file, e i loro file hanno sostituito quelli precedenti.
       *[other] { $count } sezioni hanno lo stesso nome di una sezione precedente di questo file, e i loro file hanno sostituito quelli precedenti.
    }
finding-section_replaced-example = la riga { $line } ha sostituito il file della riga { $earlier_line }
finding-section_file_not_created = Non è stato possibile creare il file di cheat di una sezione, e la conversione si è fermata lì.
finding-section_file_not_created-example = riga { $line }: { $cause }
finding-section_name_not_utf8 = { $count ->
        [one] { $count } nome di sezione non è in UTF-8: nel nome del suo file la pagina mette
        [many] { $count } di nomi di sezione non sono in UTF-8: nei nomi dei loro file la pagina mette
       *[other] { $count } nomi di sezione non sono in UTF-8: nei nomi dei loro file la pagina mette
    } { "\uFFFD" } al posto di ogni byte che non riesce a leggere, mentre il programma a riga di comando lascia i byte come sono.
finding-section_name_empty = { $count ->
        [one] { $count } sezione ha un nome vuoto, quindi il suo file di cheat si chiama
        [many] { $count } di sezioni hanno un nome vuoto, quindi il loro file di cheat si chiama
       *[other] { $count } sezioni hanno un nome vuoto, quindi il loro file di cheat si chiama
    } ".dat": Linux e macOS nascondono un file del genere nei normali elenchi dei file.
finding-section_name_has_control = { $count ->
        [one] { $count } nome di sezione contiene
        [many] { $count } di nomi di sezione contengono
       *[other] { $count } nomi di sezione contengono
    } un carattere di controllo, che finisce così com'è nel nome del file: Windows rifiuta nomi del genere.
finding-input_ended_at_end_mark = Il file termina a un byte 0x1A (Ctrl-Z, un segno di fine file), come si usava sui vecchi sistemi: { $after ->
        [0] dopo di esso non c'è nient'altro.
        [one] il byte che lo segue non è stato letto.
        [many] i { $after } di byte che lo seguono non sono stati letti.
       *[other] i { $after } byte che lo seguono non sono stati letti.
    }
finding-line_in_pieces = { $count ->
        [one] { $count } riga ha { $piece } byte o più prima del suo carattere di fine riga ed è stata letta
        [many] { $count } di righe hanno { $piece } byte o più prima del loro carattere di fine riga e sono state lette
       *[other] { $count } righe hanno { $piece } byte o più prima del loro carattere di fine riga e sono state lette
    } a blocchi di { $piece } byte, ciascuno come una riga a sé.
finding-separator_without_terminator = { $count ->
        [one] { $count } separatore di sezione è privo del suo
        [many] { $count } di separatori di sezione sono privi del loro
       *[other] { $count } separatori di sezione sono privi del loro
    } " =-"/>" finale: come nome è stato preso il testo fino alle virgolette di chiusura, oppure fino alla fine della riga se non ne seguono.
finding-cheat_start_without_terminator = { $count ->
        [one] { $count } tag di apertura di un cheat è privo del suo
        [many] { $count } di tag di apertura di cheat sono privi del loro
       *[other] { $count } tag di apertura di cheat sono privi del loro
    } '">' finale: come descrizione è stato preso il testo fino alle virgolette successive, oppure fino alla fine della riga se non ne seguono.
finding-cheat_without_pair = Su { $cheats ->
        [many] { $cheats } di cheat
       *[other] { $cheats } cheat
    }, { $count ->
        [one] { $count } non ha scritto né indirizzo né valore: nessuna delle sue azioni li ha forniti, quindi non fa nulla quando viene attivato in Pelagon.
       *[other] { $count } non hanno scritto né indirizzo né valore: nessuna delle loro azioni li ha forniti, quindi non fanno nulla quando vengono attivati in Pelagon.
    }
finding-input_empty = Il file è vuoto: non contiene nulla da convertire.
finding-input_empty-advice = Era proprio il file che intendevi? Scegli di nuovo il file di cheat vero e proprio (.xml).
finding-no_section = Il file non contiene cheat: nessuna riga inizia con <cheat desc="-= , che apre una sezione e il suo file di cheat.
finding-no_section-advice = È davvero un file di cheat di MESS? Un file del genere contiene righe come <cheat desc="-= Game name =-"/>, ciascuna seguita dai propri cheat.
finding-cheats_without_section = Il file contiene { $cheats ->
        [many] { $cheats } di cheat
       *[other] { $cheats } cheat
    }, ma nessun separatore di sezione che apra un file di cheat in cui scriverli, quindi non ne è stato scritto nessuno.
finding-tag_behind_byte_order_mark = { $count ->
        [one] { $count } riga inizia
        [many] { $count } di righe iniziano
       *[other] { $count } righe iniziano
    } con un byte order mark (BOM, i byte EF BB BF che alcuni editor mettono in testa al file), che nasconde il tag che lo segue: { $count ->
        [one] la riga è stata letta come se non contenesse alcun tag.
       *[other] le righe sono state lette come se non contenessero alcun tag.
    }
finding-tag_behind_byte_order_mark-advice = Salva il file come «UTF-8» anziché «UTF-8 con BOM» («UTF-8 with BOM» negli editor in inglese), oppure togli il BOM, e convertilo di nuovo.
finding-nothing_before_end_mark = Il file inizia con un byte 0x1A (Ctrl-Z, un segno di fine file), che per il convertitore ne segna la fine: nulla di ciò che segue è stato letto, quindi non è stato creato nulla.
finding-nothing_before_end_mark-advice = Era proprio il file che intendevi? I suoi cheat, se ce ne sono, si trovano dopo quel byte.
finding-input_is_web_page = Questo file è una pagina web (inizia con <!DOCTYPE html> o <html>), non un file di cheat: è stata salvata la pagina che mostrava il file di cheat, non il file stesso.
finding-input_is_web_page-advice = Apri nel browser la versione in testo semplice del file di cheat (su un sito di codice, con il pulsante «Raw») e salva quella.
finding-cheat_start_before_cheat_end = { $count ->
        [one] { $count } cheat inizia prima che il cheat sopra di esso sia stato chiuso
        [many] { $count } di cheat iniziano prima che il cheat sopra di essi sia stato chiuso
       *[other] { $count } cheat iniziano prima che il cheat sopra di essi sia stato chiuso
    } da </cheat>: nel file di cheat le due voci hanno lo stesso numero.
finding-cheat_start_before_cheat_end-example = riga { $line }, dentro il cheat della riga { $earlier_line }
finding-cheat_start_before_cheat_end-advice = Aggiungi il </cheat> mancante sopra la riga.
finding-cheat_start_in_run_script = { $count ->
        [one] { $count } cheat inizia mentre lo script run sopra di esso ha ancora aperta la sua riga "1=On" (manca il suo </script>): il numero del cheat viene scritto in fondo a quella riga, e la voce del cheat sopra risulta danneggiata.
        [many] { $count } di cheat iniziano mentre lo script run sopra di essi ha ancora aperta la sua riga "1=On" (manca il suo </script>): il numero di ciascun cheat viene scritto in fondo a quella riga, e la voce del cheat sopra risulta danneggiata.
       *[other] { $count } cheat iniziano mentre lo script run sopra di essi ha ancora aperta la sua riga "1=On" (manca il suo </script>): il numero di ciascun cheat viene scritto in fondo a quella riga, e la voce del cheat sopra risulta danneggiata.
    }
finding-cheat_start_in_run_script-example = riga { $line }, mentre è ancora aperto lo script run della riga { $earlier_line }
finding-cheat_start_in_run_script-advice = Aggiungi il </script> mancante sopra la riga.
finding-section_not_reached = { $count ->
        [one] { $count } sezione si trova dopo la riga in cui la conversione si è fermata: non è mai stata raggiunta, e per essa non è stato creato alcun file di cheat.
        [many] { $count } di sezioni si trovano dopo la riga in cui la conversione si è fermata: non sono mai state raggiunte, e per esse non è stato creato alcun file di cheat.
       *[other] { $count } sezioni si trovano dopo la riga in cui la conversione si è fermata: non sono mai state raggiunte, e per esse non è stato creato alcun file di cheat.
    }
finding-section_not_reached-advice = Correggi ciò che ha fermato la conversione e converti di nuovo il file: verranno create anche queste sezioni.
finding-section_name_hidden = { $count ->
        [one] { $count } nome di sezione inizia con «.», e così anche il nome del suo file di cheat
        [many] { $count } di nomi di sezione iniziano con «.», e così anche i nomi dei loro file di cheat
       *[other] { $count } nomi di sezione iniziano con «.», e così anche i nomi dei loro file di cheat
    } (una sezione chiamata «..» produce «...dat»): Linux e macOS nascondono questi file nei normali elenchi dei file.
finding-script_start_in_run_script = { $count ->
        [one] { $count } script che viene eseguito in un altro momento, non mentre il cheat è attivo (per esempio quando lo si attiva o disattiva), inizia mentre uno script run è ancora aperto (manca il suo </script>): le sue azioni sono state scritte nella riga "1=On" del cheat, come se venissero eseguite mentre il cheat è attivo.
        [many] { $count } di script che vengono eseguiti in un altro momento, non mentre il cheat è attivo (per esempio quando lo si attiva o disattiva), iniziano mentre uno script run è ancora aperto (manca il suo </script>): le loro azioni sono state scritte nella riga "1=On" del cheat, come se venissero eseguite mentre il cheat è attivo.
       *[other] { $count } script che vengono eseguiti in un altro momento, non mentre il cheat è attivo (per esempio quando lo si attiva o disattiva), iniziano mentre uno script run è ancora aperto (manca il suo </script>): le loro azioni sono state scritte nella riga "1=On" del cheat, come se venissero eseguite mentre il cheat è attivo.
    }
finding-script_start_in_run_script-example = riga { $line }, nello script della riga { $earlier_line }
finding-script_start_in_run_script-advice = Chiudi lo script run con </script> prima che inizi l'altro script.
finding-run_script_start_in_run_script = { $count ->
        [one] { $count } script run inizia mentre lo script run sopra di esso ha ancora aperta la sua riga "1=On" (manca il suo </script>): il suo "1=On," è stato scritto in fondo a quella riga, e la voce del cheat risulta danneggiata.
        [many] { $count } di script run iniziano mentre lo script run sopra di essi ha ancora aperta la sua riga "1=On" (manca il suo </script>): il "1=On," di ciascuno è stato scritto in fondo a quella riga, e la voce del cheat risulta danneggiata.
       *[other] { $count } script run iniziano mentre lo script run sopra di essi ha ancora aperta la sua riga "1=On" (manca il suo </script>): il "1=On," di ciascuno è stato scritto in fondo a quella riga, e la voce del cheat risulta danneggiata.
    }
finding-run_script_start_in_run_script-example = riga { $line }, mentre è ancora aperto lo script run della riga { $earlier_line }
finding-run_script_start_in_run_script-advice = Aggiungi il </script> mancante prima che inizi lo script run successivo.
finding-run_script_open_at_end = { $count ->
        [one] { $count } sezione termina mentre la riga "1=On" di uno script run è ancora aperta (manca il suo </script>): l'ultima riga del suo file di cheat non termina con un a capo, e Pelagon potrebbe non leggerne l'ultimo cheat.
        [many] { $count } di sezioni terminano mentre la riga "1=On" di uno script run è ancora aperta (manca il suo </script>): l'ultima riga del file di cheat di ciascuna non termina con un a capo, e Pelagon potrebbe non leggerne l'ultimo cheat.
       *[other] { $count } sezioni terminano mentre la riga "1=On" di uno script run è ancora aperta (manca il suo </script>): l'ultima riga del file di cheat di ciascuna non termina con un a capo, e Pelagon potrebbe non leggerne l'ultimo cheat.
    }
finding-run_script_open_at_end-example = riga { $line }, con lo script run della riga { $earlier_line } ancora aperto
finding-run_script_open_at_end-advice = Aggiungi il </script> mancante dove finisce lo script run.
finding-cheat_number_skipped = { $count ->
        [one] { $count } cheat ha nel file di cheat una voce che salta un numero, perché un </cheat> sopra di esso non ha chiuso alcun cheat (un cheat chiuso due volte, oppure un </cheat> prima del primo cheat della sezione).
        [many] { $count } di cheat hanno nel file di cheat una voce che salta un numero, perché sopra ciascuno di essi un </cheat> non ha chiuso alcun cheat (un cheat chiuso due volte, oppure un </cheat> prima del primo cheat della sezione).
       *[other] { $count } cheat hanno nel file di cheat una voce che salta un numero, perché sopra ciascuno di essi un </cheat> non ha chiuso alcun cheat (un cheat chiuso due volte, oppure un </cheat> prima del primo cheat della sezione).
    }
finding-cheat_number_skipped-example = riga { $line }, dopo il </cheat> di troppo della riga { $earlier_line }
finding-cheat_number_skipped-advice = Togli il </cheat> di troppo.
finding-run_script_outside_cheat = { $count ->
        [one] { $count } azione ha scritto indirizzo e valore per uno script run che non è iniziato nel suo cheat (lo script run è iniziato in un cheat precedente e non è mai stato chiuso da </script>, oppure si trova fuori da qualsiasi cheat): la coppia è finita nella voce di un cheat a cui lo script run non appartiene, oppure prima della prima voce del file di cheat.
        [many] { $count } di azioni hanno scritto indirizzo e valore per uno script run che non è iniziato nel loro cheat (lo script run è iniziato in un cheat precedente e non è mai stato chiuso da </script>, oppure si trova fuori da qualsiasi cheat): le coppie sono finite nella voce di un cheat a cui lo script run non appartiene, oppure prima della prima voce del file di cheat.
       *[other] { $count } azioni hanno scritto indirizzo e valore per uno script run che non è iniziato nel loro cheat (lo script run è iniziato in un cheat precedente e non è mai stato chiuso da </script>, oppure si trova fuori da qualsiasi cheat): le coppie sono finite nella voce di un cheat a cui lo script run non appartiene, oppure prima della prima voce del file di cheat.
    }
finding-run_script_outside_cheat-example = { $cheat_line ->
        [0] riga { $line }, nello script run della riga { $earlier_line }, prima della prima voce
       *[other] riga { $line }, nello script run della riga { $earlier_line }, nella voce del cheat della riga { $cheat_line }
    }
finding-run_script_outside_cheat-advice = Chiudi ogni script run con </script> all'interno del suo cheat.
finding-section_name_not_on_windows = { $count ->
        [one] { $count } nome di sezione non può essere un nome di file su Windows (il nome di un dispositivo come CON, NUL, COM1 o LPT1, anche con un'estensione, oppure un nome che contiene uno dei caratteri < > : " |⁠ ? * o un carattere di controllo): il suo file di cheat viene creato qui, ma Windows lo rifiuterà, anche quando si decomprime lo zip.
        [many] { $count } di nomi di sezione non possono essere nomi di file su Windows (il nome di un dispositivo come CON, NUL, COM1 o LPT1, anche con un'estensione, oppure un nome che contiene uno dei caratteri < > : " |⁠ ? * o un carattere di controllo): i loro file di cheat vengono creati qui, ma Windows li rifiuterà, anche quando si decomprime lo zip.
       *[other] { $count } nomi di sezione non possono essere nomi di file su Windows (il nome di un dispositivo come CON, NUL, COM1 o LPT1, anche con un'estensione, oppure un nome che contiene uno dei caratteri < > : " |⁠ ? * o un carattere di controllo): i loro file di cheat vengono creati qui, ma Windows li rifiuterà, anche quando si decomprime lo zip.
    }
finding-section_name_not_on_windows-advice = Prima di condividere i file o di decomprimerli su Windows, rinomina la sezione nel file XML, alla sua riga.
finding-section_name_case_twin = { $count ->
        [one] { $count } nome di sezione differisce da quello di una sezione precedente solo per le maiuscole e minuscole: qui crea un proprio file di cheat, ma su Windows i due nomi indicano un unico file, e il successivo sostituisce il precedente.
        [many] { $count } di nomi di sezione differiscono ciascuno da quello di una sezione precedente solo per le maiuscole e minuscole: qui ciascuno crea un proprio file di cheat, ma su Windows i due nomi indicano un unico file, e il successivo sostituisce il precedente.
       *[other] { $count } nomi di sezione differiscono ciascuno da quello di una sezione precedente solo per le maiuscole e minuscole: qui ciascuno crea un proprio file di cheat, ma su Windows i due nomi indicano un unico file, e il successivo sostituisce il precedente.
    }
finding-section_name_case_twin-example = riga { $line }, uguale alla riga { $earlier_line } a parte maiuscole e minuscole
finding-section_name_case_twin-advice = Rinomina una delle due sezioni nel file XML.
finding-action_outside_run_script = { $count ->
        [one] { $count } azione eseguita in un altro momento, non mentre un cheat è attivo (per esempio quando lo si attiva o disattiva), è stata omessa
        [many] { $count } di azioni eseguite in un altro momento, non mentre un cheat è attivo (per esempio quando lo si attiva o disattiva), sono state omesse
       *[other] { $count } azioni eseguite in un altro momento, non mentre un cheat è attivo (per esempio quando lo si attiva o disattiva), sono state omesse
    }, come sempre accade per azioni di questo tipo: Pelagon conserva ciò che un cheat scrive mentre è attivo.
finding-names_unchecked = Questo file ha così tante sezioni che la memoria per i loro nomi si è esaurita: per quelle successive non si è controllato se usassero un nome già usato da una sezione precedente, quindi un file potrebbe averne sostituito un altro senza che qui se ne dica nulla.
examples-first = Per esempio, { $where }
examples-next = ; { $where }
examples-end = .

## Why a section's cheat file could not be made, by the converter's name for each cause

cause-name_holds_slash = il nome della sezione contiene il carattere «/», che porterebbe fuori dalla cartella Cheats
cause-name_holds_backslash = il nome della sezione contiene il carattere «\», che porterebbe fuori dalla cartella Cheats
cause-name_holds_nul = il nome della sezione contiene un byte NUL, che in un nome di file ne segna la fine
cause-name_special_on_windows = il nome della sezione è riservato da Windows a un dispositivo, oppure contiene il carattere «:»
cause-cheats_not_a_folder = al posto della cartella c'è un file chiamato Cheats
cause-folder_in_the_way = al posto del file c'è una cartella con lo stesso nome
cause-device_in_the_way = secondo il sistema, al posto del file c'è un dispositivo, non un file
cause-permission_denied = il sistema ha negato il permesso di scrivere il file
cause-name_too_long = il nome della sezione supera la lunghezza massima di un nome di file
cause-name_not_taken = il nome della sezione contiene un carattere non ammesso nei nomi di file
cause-disk_full = il disco è pieno
cause-other = non è stato possibile creare il file

## What ended a file's conversion, by the converter's name for each outcome

outcome-converting = non completato
outcome-converted = convertito
outcome-input_not_read = non è stato possibile leggere il file fino alla fine
outcome-section_not_created = non è stato possibile creare il file di cheat di una sezione
outcome-output_not_written = non è stato possibile scrivere per intero un file di cheat
outcome-input_not_opened = non è stato possibile aprire il file
cause-input_not_read = Non è stato possibile leggere il file fino alla fine: forse è stato spostato, rinominato o modificato dopo che l'hai scelto. Sceglilo di nuovo.
cause-input_not_opened = Non è stato possibile aprire il file: forse è stato spostato, rinominato o eliminato dopo che l'hai scelto. Sceglilo di nuovo.
cause-on-line = La causa: alla riga { $line }, { $cause }.
cause-name-needs-change = Cambiare cartella non servirà: nel file XML la sezione deve avere un altro nome.
program-note-name = Il programma a riga di comando, il cui messaggio è riportato qui sotto, dà lo stesso consiglio per ogni file di cheat che non riesce a creare, qualunque ne sia la causa: in questo caso, come detto sopra, cambiare cartella non servirà.

## Each file's state: in its heading, in the top line's counts, in its numbers

state-counted-ended_early = { $count ->
        [one] { $count } terminato in anticipo
       *[other] { $count } terminati in anticipo
    }
state-counted-stopped = { $count ->
        [one] { $count } interrotto
       *[other] { $count } interrotti
    }
state-counted-nothing_made = { $count } senza file creati
state-counted-nothing_kept = { $count } senza file conservati
state-counted-part_kept = { $count } con cheat esclusi
state-counted-cheats_do_nothing = { $count } con cheat che non fanno nulla
state-counted-ready = { $count ->
        [one] { $count } pronto
       *[other] { $count } pronti
    }
state-counted-not_converted = { $count ->
        [one] { $count } non convertito
       *[other] { $count } non convertiti
    }
state-count = { $count ->
        [many] { $count } di file
       *[other] { $count } file
    }: { $states }.
state-ready = Pronto
state-stopped-by-stop = Interrotto: è stato premuto «Interrompi» durante la conversione
state-ended_early = Terminato in anticipo: { $outcome }
state-ended_early-failed = Terminato in anticipo: la conversione non è riuscita
state-nothing_made = Nessun file creato: { $why }
state-nothing_kept = { $files ->
        [one] Nessun file conservato: un file successivo ha sostituito il suo file di cheat
        [many] Nessun file conservato: file successivi hanno sostituito i suoi { $files } di file di cheat
       *[other] Nessun file conservato: file successivi hanno sostituito i suoi { $files } file di cheat
    }
state-part_kept = Conservato in parte: { $why }
state-cheats_do_nothing = Creato, ma { $what }
state-not_converted = Non convertito: è stato premuto «Interrompi» prima del suo turno
nothing-made-not-read = non è stato letto nulla
nothing-made-web-page = è una pagina web, non un file di cheat
nothing-made-empty = il file è vuoto
nothing-made-end-mark = inizia con un byte 0x1A (Ctrl-Z, un segno di fine file), che ne segna subito la fine
nothing-made-byte-order-mark = il suo separatore di sezione è nascosto dietro un byte order mark (BOM)
nothing-made-cheats-without-section = { $cheats ->
        [one] il suo unico cheat non ha una sezione in cui finire
        [many] i suoi { $cheats } di cheat non hanno una sezione in cui finire
       *[other] i suoi { $cheats } cheat non hanno una sezione in cui finire
    }
nothing-made-no-section = non contiene alcuna sezione di cheat
part-kept-lost = { $lost ->
        [one] { $lost } cheat su { $read } non è nel risultato
        [many] { $lost } di cheat su { $read } non sono nel risultato
       *[other] { $lost } cheat su { $read } non sono nel risultato
    }
part-kept-all-lost = { $read ->
        [one] il suo unico cheat non è nel risultato
        [many] i suoi { $read } di cheat non sono nel risultato
       *[other] i suoi { $read } cheat non sono nel risultato
    }
part-kept-replaced = un file successivo ha sostituito { $replaced } dei suoi { $files ->
        [many] { $files } di file di cheat
       *[other] { $files } file di cheat
    }
do-nothing-no-cheat = non contiene alcun cheat
do-nothing-all = { $cheats ->
        [one] il suo unico cheat non fa nulla in Pelagon
        [many] i suoi { $cheats } di cheat non fanno nulla in Pelagon
       *[other] i suoi { $cheats } cheat non fanno nulla in Pelagon
    }
do-nothing-some = { $idle ->
        [one] { $idle } cheat su { $cheats } non fa nulla in Pelagon
        [many] { $idle } di cheat su { $cheats } non fanno nulla in Pelagon
       *[other] { $idle } cheat su { $cheats } non fanno nulla in Pelagon
    }
counts-read-before-stop = { $lines ->
        [one] { $lines } riga letta
        [many] { $lines } di righe lette
       *[other] { $lines } righe lette
    } prima dell'interruzione: { $sections ->
        [one] { $sections } sezione
        [many] { $sections } di sezioni
       *[other] { $sections } sezioni
    }, { $cheats ->
        [many] { $cheats } di cheat
       *[other] { $cheats } cheat
    }
counts-stopped = { $lines ->
        [one] { $lines } riga letta
        [many] { $lines } di righe lette
       *[other] { $lines } righe lette
    } prima che la conversione terminasse in anticipo; { $files ->
        [one] { $files } file di cheat conservato
        [many] { $files } di file di cheat conservati
       *[other] { $files } file di cheat conservati
    }
counts-lines = { $lines ->
        [one] { $lines } riga
        [many] { $lines } di righe
       *[other] { $lines } righe
    }
counts-made = { $files ->
        [many] { $files } di file di cheat
       *[other] { $files } file di cheat
    }, { $cheats ->
        [many] { $cheats } di cheat
       *[other] { $cheats } cheat
    }
counts-kept = { $files ->
        [many] { $files } di file di cheat
       *[other] { $files } file di cheat
    } e { $cheats ->
        [many] { $cheats } di cheat
       *[other] { $cheats } cheat
    } conservati
stopped-unfinished = Il suo file di cheat { $name }, della sezione alla riga { $line }, non è stato completato e non fa parte del risultato.
stopped-completed = { $files ->
        [one] Il file di cheat completato prima dell'interruzione viene conservato.
        [many] I { $files } di file di cheat completati prima dell'interruzione vengono conservati.
       *[other] I { $files } file di cheat completati prima dell'interruzione vengono conservati.
    }
stopped-advice = Per averlo completo, convertilo di nuovo per intero in questo risultato con il pulsante qui sopra.
cheat-file-cheats = { $cheats ->
        [many] { $cheats } di cheat
       *[other] { $cheats } cheat
    }

## What only the batch knows: files of two inputs with one name

replaced-by-later = { $replaced ->
        [one] { $all ->
            [yes] Il suo file di cheat è stato sostituito
           *[no] { $replaced } dei suoi { $files ->
                [many] { $files } di file di cheat
               *[other] { $files } file di cheat
            } è stato sostituito
        }
        [many] { $all ->
            [yes] Tutti i suoi { $replaced } di file di cheat sono stati sostituiti
           *[no] { $replaced } dei suoi { $files ->
                [many] { $files } di file di cheat
               *[other] { $files } file di cheat
            } sono stati sostituiti
        }
       *[other] { $all ->
            [yes] Tutti i suoi { $replaced } file di cheat sono stati sostituiti
           *[no] { $replaced } dei suoi { $files ->
                [many] { $files } di file di cheat
               *[other] { $files } file di cheat
            } sono stati sostituiti
        }
    } da un file successivo di questo gruppo che ha una sezione con lo stesso nome, quindi { $replaced ->
        [one] i suoi
       *[other] i loro
    } cheat non sono nel risultato.
replaced-by-later-advice = Rinomina una delle due sezioni nel rispettivo file XML, oppure converti i file uno alla volta, ciascuno in un risultato a sé.
replaced-by-later-example = { $name } della riga { $line }, sostituito da { $by_file }, riga { $by_line }
replaced-earlier = { $count ->
        [one] { $count } sezione ha creato un file di cheat con lo stesso nome di uno creato da un file precedente di questo gruppo, e lo ha sostituito.
        [many] { $count } di sezioni hanno creato file di cheat con lo stesso nome di file creati da un file precedente di questo gruppo, e li hanno sostituiti.
       *[other] { $count } sezioni hanno creato file di cheat con lo stesso nome di file creati da un file precedente di questo gruppo, e li hanno sostituiti.
    }
replaced-earlier-example = la riga { $line } ({ $name }) ha sostituito il file di { $of_file }, riga { $of_line }

## Cheat files that Windows will not take as they are, in the zip or a folder

windows-heading = Prima di decomprimere su Windows
windows-intro = Windows non accetta questi file di cheat così come sono, nemmeno quando si decomprime lo zip. La pagina li lascia come li crea il programma a riga di comando, perché i loro nomi vanno corretti là dove nascono: nel file XML.
windows-refused-reserved_character = { $name } (riga { $line } di { $input }): Windows non ammette il carattere { $part } nei nomi di file. Rinomina quella sezione, alla riga { $line }, e converti di nuovo il file.
windows-refused-control_character = { $name } (riga { $line } di { $input }): il nome contiene un carattere di controllo, che Windows non ammette nei nomi di file. Rinomina quella sezione, alla riga { $line }, e converti di nuovo il file.
windows-refused-device_name = { $name } (riga { $line } di { $input }): Windows riserva il nome { $part } a un dispositivo, anche con un'estensione, e non crea alcun file con quel nome. Rinomina quella sezione, alla riga { $line }, e converti di nuovo il file.
windows-twin = { $name } (riga { $line } di { $input }) e { $other } (riga { $other_line } di { $other_input }) differiscono solo per le maiuscole e minuscole: su Windows sono un unico file, e quello decompresso per ultimo sostituisce l'altro. Rinomina una delle due sezioni e converti di nuovo il suo file.
windows-more = { $count ->
        [one] Un altro file di cheat di questo tipo è segnalato nell'elenco dei file di cheat qui sotto.
        [many] Altri { $count } di file di cheat di questo tipo sono segnalati nell'elenco dei file di cheat qui sotto.
       *[other] Altri { $count } file di cheat di questo tipo sono segnalati nell'elenco dei file di cheat qui sotto.
    }
windows-counted = { $count ->
        [one] { $count } file di cheat non potrà essere decompresso su Windows così com'è: vedi «Prima di decomprimere su Windows» qui sotto.
        [many] { $count } di file di cheat non potranno essere decompressi su Windows così come sono: vedi «Prima di decomprimere su Windows» qui sotto.
       *[other] { $count } file di cheat non potranno essere decompressi su Windows così come sono: vedi «Prima di decomprimere su Windows» qui sotto.
    }
windows-mark-refused = Windows rifiuta questo nome
windows-mark-twin = un unico file su Windows insieme a { $other }

## The top line of a result

kept-cheats = { $files ->
        [many] { $files } di file di cheat
       *[other] { $files } file di cheat
    }, { $cheats ->
        [many] { $cheats } di cheat
       *[other] { $cheats } cheat
    }.
kept-cheats-idle = { $files ->
        [many] { $files } di file di cheat
       *[other] { $files } file di cheat
    }, { $cheats ->
        [many] { $cheats } di cheat
       *[other] { $cheats } cheat
    } ({ $idle ->
        [one] { $idle } di questi non farà nulla in Pelagon
       *[other] { $idle } di questi non faranno nulla in Pelagon
    }).
one-file-heading = { $heading }.
one-file-stopped-none = Prima che la conversione terminasse in anticipo non è stato completato alcun file di cheat.
one-file-stopped-kept = { $files ->
        [one] Il file di cheat completato prima che la conversione terminasse in anticipo è pronto.
        [many] I { $files } di file di cheat completati prima che la conversione terminasse in anticipo sono pronti.
       *[other] I { $files } file di cheat completati prima che la conversione terminasse in anticipo sono pronti.
    }
ready = Pronto: { $cheats }
one-file-made-idle = { $files ->
        [one] Creato { $files } file di cheat
        [many] Creati { $files } di file di cheat
       *[other] Creati { $files } file di cheat
    }, ma { $what }.
one-file-made-empty = { $files ->
        [one] Creato { $files } file di cheat, ma non contiene alcun cheat.
        [many] Creati { $files } di file di cheat, ma nessuno di essi contiene cheat.
       *[other] Creati { $files } file di cheat, ma nessuno di essi contiene cheat.
    }
ended-early-at = La conversione di { $name } è terminata in anticipo, alla riga { $line }: { $why }.
ended-early-unread = La conversione di { $name } è terminata in anticipo: { $outcome }.
ended-early-unreached = { $sections ->
        [one] La sezione dopo quella riga non è mai stata raggiunta: per essa non è stato creato alcun file di cheat.
        [many] Le { $sections } di sezioni dopo quella riga non sono mai state raggiunte: per esse non è stato creato alcun file di cheat.
       *[other] Le { $sections } sezioni dopo quella riga non sono mai state raggiunte: per esse non è stato creato alcun file di cheat.
    }
ended-early-rename = Rinomina quella sezione nel file, alla riga { $line }, e converti di nuovo il file.
ended-early-again = Correggi il problema e converti di nuovo il file.
ended-early-more = { $count ->
        [one] Anche un altro file è terminato in anticipo: vedi più sotto.
        [many] Anche altri { $count } di file sono terminati in anticipo: vedi più sotto.
       *[other] Anche altri { $count } file sono terminati in anticipo: vedi più sotto.
    }
stopped-while-converting = Interrotto durante la conversione di { $name }.
stopped-while-converting-of = Interrotto durante la conversione di { $name } (file { $number } di { $count }).
stopped-none-kept = Prima dell'interruzione non è stato completato alcun file di cheat.
stopped-kept = { $files ->
        [one] Il file di cheat completato prima dell'interruzione viene conservato.
        [many] I { $files } di file di cheat completati prima dell'interruzione vengono conservati.
       *[other] I { $files } file di cheat completati prima dell'interruzione vengono conservati.
    }
see-below = Qui sotto trovi cosa c'è da controllare.
nothing-needs-look = Niente da controllare.
files-need-look = { $count ->
        [many] { $count } di file da controllare: { $names }.
       *[other] { $count } file da controllare: { $names }.
    }
zip-not-offered = Cheats.zip non è disponibile: un normale file zip contiene al massimo { $files } file e { $gibibytes } GiB. Scarica i file singolarmente.
result-for-one = Per { $name }.
result-for-many = Per { $count ->
        [many] { $count } di file
       *[other] { $count } file
    }: { $names }.
next-step-folder = Pelagon legge i suoi file di cheat da una cartella chiamata Cheats all'interno della propria cartella.
next-step-folder-example = Pelagon legge i suoi file di cheat da una cartella chiamata Cheats all'interno della propria cartella: per esempio, { $example }.
next-step-zip = Cheats.zip contiene una cartella di questo tipo: decomprimilo nella cartella di Pelagon (quella che contiene, o conterrà, Cheats) e i suoi file si aggiungeranno a quelli già presenti. Non dentro Cheats: ne risulterebbe { $nested }, che Pelagon non legge.
next-step-save = «Salva in una cartella…» ti chiede la cartella di Pelagon, o direttamente Cheats, e mette i file nella sua cartella Cheats.
next-step-save-or-download = «Salva in una cartella…» ti chiede la cartella di Pelagon, o direttamente Cheats, e mette i file nella sua cartella Cheats; oppure scarica i file uno per uno qui sotto.

## What a choice of files left out

folder-without-xml = La cartella non contiene file .xml: non è stato convertito nulla.
folder-without-xml-others = La cartella non contiene file .xml ({ $count ->
        [one] { $count } altro file ignorato
        [many] altri { $count } di file ignorati
       *[other] altri { $count } file ignorati
    }: { $names }); non è stato convertito nulla.
folder-skipped = { $count ->
        [one] { $count } file che non è .xml è stato ignorato: { $names }.
        [many] { $count } di file che non sono .xml sono stati ignorati: { $names }.
       *[other] { $count } file che non sono .xml sono stati ignorati: { $names }.
    }

## The status line, and what the page says while it converts

status-loading = Caricamento del convertitore…
status-ready = Pronto: scegli i file di cheat.
status-converting-one = Conversione di { $name }…
status-converting = Conversione di { $count ->
        [many] { $count } di file
       *[other] { $count } file
    }…
status-converting-rest = { $count ->
        [one] Conversione di { $name }…
        [many] Conversione dei { $count } di file a partire da { $name }…
       *[other] Conversione dei { $count } file a partire da { $name }…
    }
status-nothing-to-convert = Niente da convertire: scegli o trascina qui dei file di cheat (.xml), oppure una cartella che li contiene.
status-unsupported-workers = Questa pagina richiede un browser con WebAssembly e Web Workers (una versione recente di Chromium, Firefox o Edge, oppure Safari 16.4 o successivo). Il programma a riga di comando mess2pelagon converte gli stessi file senza bisogno di un browser.
status-unsupported-simd = Questa pagina richiede un browser con WebAssembly SIMD (una versione recente di Chromium, Firefox o Edge, oppure Safari 16.4 o successivo). Il programma a riga di comando mess2pelagon converte gli stessi file senza bisogno di un browser.
status-drop-unreadable = Non è stato possibile leggere ciò che hai trascinato ({ $error }). In alternativa, puoi scegliere una cartella con «Scegli una cartella…».
status-not-loaded = Non è stato possibile caricare il convertitore: { $error }
status-converter-stopped = Il convertitore si è fermato: { $error }
status-converter-stopped-unknown = Il convertitore si è fermato: errore nel suo worker
reading-one = Lettura di { $name }
reading-of = Lettura di { $name } ({ $number } di { $count })
read-of = { $read } di { $total }
read-so-far = { $read } letti
convert-not-converted = { $count ->
        [one] Converti il file non convertito
        [many] Converti i { $count } di file non convertiti
       *[other] Converti i { $count } file non convertiti
    }
convert-again = Converti di nuovo { $name }, per intero
convert-again-and-rest = { $count ->
        [one] Converti di nuovo { $name }, per intero, e il file non convertito
        [many] Converti di nuovo { $name }, per intero, e i { $count } di file non convertiti
       *[other] Converti di nuovo { $name }, per intero, e i { $count } file non convertiti
    }

## The result's lists and the file shown

size-bytes = { $bytes ->
        [many] { $bytes } di byte
       *[other] { $bytes } byte
    }
size-kilobytes = { NUMBER($size, minimumFractionDigits: 1, maximumFractionDigits: 1) } kB
size-megabytes = { NUMBER($size, minimumFractionDigits: 1, maximumFractionDigits: 1) } MB
size-gigabytes = { NUMBER($size, minimumFractionDigits: 1, maximumFractionDigits: 1) } GB
page-one = File { $number } di { $count }
page-range = File { $first }–{ $last } di { $count }
batch-heading = Cosa conteneva ogni file ({ $count ->
        [many] { $count } di file
       *[other] { $count } file
    })
batch-heading-stopped = Cosa conteneva ogni file ({ $count ->
        [many] { $count } di file
       *[other] { $count } file
    }, { $stopped ->
        [one] { $stopped } fermato prima della fine, elencato per primo
       *[other] { $stopped } fermati prima della fine, elencati per primi
    })
batch-heading-not-converted = Cosa conteneva ogni file ({ $count ->
        [many] { $count } di file
       *[other] { $count } file
    }, { $not_converted ->
        [one] { $not_converted } non convertito
       *[other] { $not_converted } non convertiti
    })
batch-heading-stopped-not-converted = Cosa conteneva ogni file ({ $count ->
        [many] { $count } di file
       *[other] { $count } file
    }, { $stopped ->
        [one] { $stopped } fermato prima della fine, elencato per primo
       *[other] { $stopped } fermati prima della fine, elencati per primi
    }, { $not_converted ->
        [one] { $not_converted } non convertito
       *[other] { $not_converted } non convertiti
    })
files-heading = File di cheat creati ({ $count }): scegline uno per vederlo
needs-look = Da controllare.
nothing-in-it-needs-look = Non contiene niente da controllare.
program-says = Cosa dice il programma a riga di comando (codice di uscita { $status })
download = scarica
download-file = Scarica { $name }
file-entry-counts = ({ $cheats })
file-entry-counts-size = ({ $cheats }, { $size })
viewer-size-part = { $size }; ne vengono mostrati i primi { $shown }. Scarica il file per vedere il resto.

## Saving into a folder

saving-no-folder = Non è stata scelta alcuna cartella: non è stato salvato nulla.
saving-folder-not-opened = Non è stato possibile aprire la cartella ({ $error }): non è stato salvato nulla.
saving-looking = Controllo del contenuto di { $where }…
saving-would-replace = { $count ->
        [one] { $count } file è già presente in { $where } e verrebbe sostituito:
        [many] { $count } di file sono già presenti in { $where } e verrebbero sostituiti:
       *[other] { $count } file sono già presenti in { $where } e verrebbero sostituiti:
    }
saving-nothing-replaced = Non è stato salvato nulla: nessun file è stato sostituito.
saving-one-of = Salvataggio del file { $number } di { $count } in { $where }…
saving-saved = { $count ->
        [one] Salvato { $count } file in { $where }.
        [many] Salvati { $count } di file in { $where }.
       *[other] Salvati { $count } file in { $where }.
    }
saving-saved-some = { $saved ->
        [one] Salvato { $saved } file
        [many] Salvati { $saved } di file
       *[other] Salvati { $saved } file
    } su { $count } in { $where }; { $failed ->
        [one] { $failed } file non è stato salvato:
        [many] { $failed } di file non sono stati salvati:
       *[other] { $failed } file non sono stati salvati:
    }
saving-not-saved = { $name }: non salvato ({ $error })
saving-cheats-not-made = Non è stato possibile creare una cartella Cheats in { $folder } ({ $error }): non è stato salvato nulla.
saving-cheats-not-made-unnamed = Non è stato possibile creare una cartella Cheats nella cartella scelta ({ $error }): non è stato salvato nulla.
