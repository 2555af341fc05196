## The page itself

page-title = mess2pelagon : des cheats XML de MESS aux fichiers de cheats de Pelagon
page-heading = Des cheats XML de MESS aux fichiers de cheats de Pelagon
page-intro = Choisissez des fichiers de cheats au format XML de l'émulateur MESS. Ils sont convertis en fichiers de cheats { $dat } que lit Pelagon, un par section, prêts à être téléchargés sous forme de { $zip } ou, si le navigateur le permet, enregistrés directement dans le dossier de Pelagon.
page-privacy = Vos fichiers ne quittent jamais cet ordinateur : la conversion se fait dans cette page, avec le même convertisseur que le programme en ligne de commande { $program }. Rien n'est envoyé, et la page fonctionne sans connexion réseau.
language-label = Langue
choose-files = Choisir des fichiers…
choose-folder = Choisir un dossier…
drop-hint = Choisissez des fichiers de cheats au format XML de MESS ({ $xml }) ou un dossier qui en contient, ou bien déposez-les n'importe où sur cette page. Plusieurs fichiers sont convertis dans l'ordre de la liste, vers un seul dossier { $cheats }.
choice-replaces = Un nouveau choix remplace le résultat ci-dessous.
stop = Arrêter
drop-refused = Les fichiers déposés n'ont pas été pris en compte : une conversion est en cours. Déposez-les de nouveau une fois qu'elle sera terminée, ou appuyez d'abord sur « Arrêter ».
result-title = Résultat
download-zip = Télécharger Cheats.zip
save-into-folder = Enregistrer dans un dossier…
saving-title = Enregistrement dans un dossier
save-replace = Les remplacer
save-cancel = Annuler
previous-page = Page précédente
next-page = Page suivante
viewer-close = Fermer
page-footer = Les noms et les descriptions sont recopiés exactement tels qu'ils figurent dans le fichier XML : les fichiers obtenus sont ceux-là mêmes que le programme en ligne de commande { $program } en tire.

## Numbers and lists

names-and-more = { $names } et { $more ->
        [one] { $more } autre
        [many] { $more } d'autres
       *[other] { $more } autres
    }
line = ligne { $line }
quoted-name = « { $name } »

## What the account of a file found, by the converter's name for each kind

cheat-names = (à commencer par { $names })
place-for-cheats-advice = Ajoutez au-dessus du premier cheat une ligne comme <cheat desc="-= Nom du jeu =-"/> : elle nomme le fichier de cheats où iront les cheats qui la suivent.
finding-action_without_pair = Sur { $actions ->
        [one] { $actions } action exécutée
        [many] { $actions } d'actions exécutées
       *[other] { $actions } actions exécutées
    } tant qu'un cheat est actif, { $count ->
        [one] { $count } n'a donné ni adresse ni valeur et a été écartée.
       *[other] { $count } n'ont donné ni adresse ni valeur et ont été écartées.
    }
finding-action_without_pair-advice = Ces actions donnent leur adresse sous la forme maincpu.pb@ADDRESS=VALUE, que les fichiers de cheats de Pelagon ne peuvent pas contenir : une action n'est convertie que si son adresse et sa valeur se trouvent après les { $skipped } premiers caractères, comme dans { $example }.
finding-action_without_pair-advice-skipped = Si l'adresse d'une action se trouve dans les { $skipped } premiers caractères qui suivent <action>, lesquels ne sont pas lus, déplacez-la après ces caractères, comme dans { $example }.
finding-number_past_window = { $count ->
        [one] { $count } action donne une adresse et une valeur, mais le cheat ne les écrit pas comme l'indique la ligne
        [many] { $count } d'actions donnent une adresse et une valeur, mais le cheat ne les écrit pas comme l'indiquent les lignes
       *[other] { $count } actions donnent une adresse et une valeur, mais le cheat ne les écrit pas comme l'indiquent les lignes
    } : un nombre dépasse les { $window } caractères lus, ou une valeur est coupée au milieu de son "0x" ou écrite avec un signe.
finding-number_past_window-advice = Une adresse d'au plus 6 chiffres, le signe "=" et une valeur d'au plus 2 chiffres y tiennent.
finding-cheat_line_before_section-cheats = { $count ->
        [one] { $count } cheat se trouve avant la première section et n'a pas été écrit : aucun fichier de cheats n'est encore ouvert pour lui{ $names }.
        [many] { $count } de cheats se trouvent avant la première section et n'ont pas été écrits : aucun fichier de cheats n'est encore ouvert pour eux{ $names }.
       *[other] { $count } cheats se trouvent avant la première section et n'ont pas été écrits : aucun fichier de cheats n'est encore ouvert pour eux{ $names }.
    }
finding-cheat_line_before_section = { $count ->
        [one] { $count } ligne de script ou d'action se trouve avant la première section et n'a rien écrit : aucun fichier de cheats n'est encore ouvert pour elle.
        [many] { $count } de lignes de script ou d'action se trouvent avant la première section et n'ont rien écrit : aucun fichier de cheats n'est encore ouvert pour elles.
       *[other] { $count } lignes de script ou d'action se trouvent avant la première section et n'ont rien écrit : aucun fichier de cheats n'est encore ouvert pour elles.
    }
finding-section_replaced = { $count ->
        [one] { $count } section porte le même nom qu'une section située plus haut dans ce fichier, et son fichier de cheats a remplacé le précédent.
        [many] { $count } de sections portent le même nom qu'une section située plus haut dans ce fichier, et le fichier de cheats de chacune a remplacé le précédent.
       *[other] { $count } sections portent le même nom qu'une section située plus haut dans ce fichier, et le fichier de cheats de chacune a remplacé le précédent.
    }
finding-section_replaced-example = la ligne { $line } a remplacé le fichier de la ligne { $earlier_line }
finding-section_file_not_created = Le fichier de cheats d'une section n'a pas pu être créé, et la conversion s'est arrêtée là.
finding-section_file_not_created-example = ligne { $line } : { $cause }
finding-section_name_not_utf8 = { $count ->
        [one] { $count } nom de section n'est pas en UTF-8 : la page nomme son fichier
        [many] { $count } de noms de section ne sont pas en UTF-8 : la page nomme leurs fichiers
       *[other] { $count } noms de section ne sont pas en UTF-8 : la page nomme leurs fichiers
    } en mettant { "\uFFFD" } à la place de chaque octet qu'elle ne sait pas lire, là où le programme en ligne de commande garde les octets tels quels.
finding-section_name_empty = { $count ->
        [one] { $count } section a un nom vide, si bien que son fichier de cheats
        [many] { $count } de sections ont un nom vide, si bien que leur fichier de cheats
       *[other] { $count } sections ont un nom vide, si bien que leur fichier de cheats
    } s'appelle « .dat » : Linux et macOS masquent un tel fichier dans l'affichage ordinaire des dossiers.
finding-section_name_has_control = { $count ->
        [one] { $count } nom de section contient
        [many] { $count } de noms de section contiennent
       *[other] { $count } noms de section contiennent
    } un caractère de contrôle, qui passe tel quel dans le nom du fichier : Windows refuse de tels noms.
finding-input_ended_at_end_mark = Le fichier se termine par un octet 0x1A (Ctrl-Z, marque de fin de fichier), comme les fichiers des anciens systèmes : { $after ->
        [0] rien ne le suit.
        [one] l'octet qui le suit n'a pas été lu.
        [many] les { $after } d'octets qui le suivent n'ont pas été lus.
       *[other] les { $after } octets qui le suivent n'ont pas été lus.
    }
finding-line_in_pieces = { $count ->
        [one] { $count } ligne compte { $piece } octets ou plus avant son saut de ligne et a été lue
        [many] { $count } de lignes comptent { $piece } octets ou plus avant leur saut de ligne et ont été lues
       *[other] { $count } lignes comptent { $piece } octets ou plus avant leur saut de ligne et ont été lues
    } par morceaux de { $piece } octets, chaque morceau comme une ligne à part entière.
finding-separator_without_terminator = { $count ->
        [one] { $count } séparateur de section n'a pas son " =-"/>" final
        [many] { $count } de séparateurs de section n'ont pas leur " =-"/>" final
       *[other] { $count } séparateurs de section n'ont pas leur " =-"/>" final
    } : le nom a été pris jusqu'au guillemet fermant, ou jusqu'à la fin de la ligne s'il n'y en a pas.
finding-cheat_start_without_terminator = { $count ->
        [one] { $count } ligne d'ouverture de cheat n'a pas son '">' final
        [many] { $count } de lignes d'ouverture de cheat n'ont pas leur '">' final
       *[other] { $count } lignes d'ouverture de cheat n'ont pas leur '">' final
    } : la description a été prise jusqu'au guillemet suivant, ou jusqu'à la fin de la ligne s'il n'y en a pas.
finding-cheat_without_pair = Sur { $cheats ->
        [one] { $cheats } cheat
        [many] { $cheats } de cheats
       *[other] { $cheats } cheats
    }, { $count ->
        [one] { $count } n'a écrit ni adresse ni valeur : aucune de ses actions n'en donnait, il ne fait donc rien une fois activé dans Pelagon.
       *[other] { $count } n'ont écrit ni adresse ni valeur : aucune de leurs actions n'en donnait, ils ne font donc rien une fois activés dans Pelagon.
    }
finding-input_empty = Le fichier est vide : il n'y a rien à convertir.
finding-input_empty-advice = Était-ce bien le fichier voulu ? Choisissez de nouveau le fichier de cheats lui-même (.xml).
finding-no_section = Le fichier ne contient aucun cheat : aucune ligne ne commence par <cheat desc="-= , qui ouvre une section et son fichier de cheats.
finding-no_section-advice = S'agit-il bien d'un fichier de cheats MESS ? Un tel fichier contient des lignes comme <cheat desc="-= Nom du jeu =-"/>, chacune suivie de ses cheats.
finding-cheats_without_section = { $cheats ->
        [one] Le fichier contient { $cheats } cheat, mais aucun séparateur de section pour lui ouvrir un fichier de cheats : il n'a donc pas été écrit.
        [many] Le fichier contient { $cheats } de cheats, mais aucun séparateur de section pour leur ouvrir un fichier de cheats : aucun n'a donc été écrit.
       *[other] Le fichier contient { $cheats } cheats, mais aucun séparateur de section pour leur ouvrir un fichier de cheats : aucun n'a donc été écrit.
    }
finding-tag_behind_byte_order_mark = { $count ->
        [one] { $count } ligne commence par une marque d'ordre des octets (BOM, les octets EF BB BF que certains éditeurs placent en tête), qui cache la balise qui la suit : la ligne a été lue comme si elle ne contenait aucune balise.
        [many] { $count } de lignes commencent par une marque d'ordre des octets (BOM, les octets EF BB BF que certains éditeurs placent en tête), qui cache la balise qui la suit : ces lignes ont été lues comme si elles ne contenaient aucune balise.
       *[other] { $count } lignes commencent par une marque d'ordre des octets (BOM, les octets EF BB BF que certains éditeurs placent en tête), qui cache la balise qui la suit : ces lignes ont été lues comme si elles ne contenaient aucune balise.
    }
finding-tag_behind_byte_order_mark-advice = Enregistrez le fichier en « UTF-8 » plutôt qu'en « UTF-8 avec BOM », ou retirez la marque, puis convertissez-le à nouveau.
finding-nothing_before_end_mark = Le fichier commence par un octet 0x1A (Ctrl-Z, marque de fin de fichier), qui le termine aussitôt pour le convertisseur : rien de ce qui suit n'a été lu, donc rien n'a été produit.
finding-nothing_before_end_mark-advice = Était-ce bien le fichier voulu ? Ses cheats, s'il en contient, se trouvent après cet octet.
finding-input_is_web_page = Ce fichier est une page web (il commence par <!DOCTYPE html> ou <html>), et non un fichier de cheats : c'est la page qui affichait le fichier de cheats qui a été enregistrée, pas le fichier lui-même.
finding-input_is_web_page-advice = Ouvrez dans le navigateur la version brute du fichier de cheats (sur un site d'hébergement de code, avec son bouton « Raw ») et enregistrez-la.
finding-cheat_start_before_cheat_end = { $count ->
        [one] { $count } cheat commence
        [many] { $count } de cheats commencent
       *[other] { $count } cheats commencent
    } avant que le cheat précédent ait été fermé par </cheat> : les deux entrées portent le même numéro dans le fichier de cheats.
finding-cheat_start_before_cheat_end-example = ligne { $line }, à l'intérieur du cheat de la ligne { $earlier_line }
finding-cheat_start_before_cheat_end-advice = Ajoutez le </cheat> manquant au-dessus de cette ligne.
finding-cheat_start_in_run_script = { $count ->
        [one] { $count } cheat commence
        [many] { $count } de cheats commencent
       *[other] { $count } cheats commencent
    } alors que la ligne "1=On" du script « run » situé plus haut n'est pas encore terminée (son </script> manque) : le numéro du cheat est écrit à la suite de cette ligne, ce qui rend inutilisable l'entrée du cheat précédent.
finding-cheat_start_in_run_script-example = ligne { $line }, alors que le script « run » de la ligne { $earlier_line } est encore ouvert
finding-cheat_start_in_run_script-advice = Ajoutez le </script> manquant au-dessus de cette ligne.
finding-section_not_reached = { $count ->
        [one] { $count } section se trouve après la ligne où la conversion s'est arrêtée : elle n'a jamais été atteinte, et aucun fichier de cheats n'a été créé pour elle.
        [many] { $count } de sections se trouvent après la ligne où la conversion s'est arrêtée : elles n'ont jamais été atteintes, et aucun fichier de cheats n'a été créé pour elles.
       *[other] { $count } sections se trouvent après la ligne où la conversion s'est arrêtée : elles n'ont jamais été atteintes, et aucun fichier de cheats n'a été créé pour elles.
    }
finding-section_not_reached-advice = Corrigez ce qui a arrêté la conversion et convertissez le fichier à nouveau : les fichiers de ces sections seront alors créés eux aussi.
finding-section_name_hidden = { $count ->
        [one] { $count } nom de section commence par « . », tout comme le nom de son fichier de cheats
        [many] { $count } de noms de section commencent par « . », tout comme les noms de leurs fichiers de cheats
       *[other] { $count } noms de section commencent par « . », tout comme les noms de leurs fichiers de cheats
    } (une section nommée « .. » donne « ...dat ») : Linux et macOS masquent ces fichiers dans l'affichage ordinaire des dossiers.
finding-script_start_in_run_script = { $count ->
        [one] { $count } script exécuté à un autre moment que pendant que le cheat est actif (par exemple à son activation ou à sa désactivation) commence alors qu'un script « run » est encore ouvert (son </script> manque) : ses actions ont été écrites dans la ligne "1=On" du cheat, comme si elles s'exécutaient pendant qu'il est actif.
        [many] { $count } de scripts exécutés à un autre moment que pendant que le cheat est actif (par exemple à son activation ou à sa désactivation) commencent alors qu'un script « run » est encore ouvert (son </script> manque) : leurs actions ont été écrites dans la ligne "1=On" du cheat, comme si elles s'exécutaient pendant qu'il est actif.
       *[other] { $count } scripts exécutés à un autre moment que pendant que le cheat est actif (par exemple à son activation ou à sa désactivation) commencent alors qu'un script « run » est encore ouvert (son </script> manque) : leurs actions ont été écrites dans la ligne "1=On" du cheat, comme si elles s'exécutaient pendant qu'il est actif.
    }
finding-script_start_in_run_script-example = ligne { $line }, dans le script de la ligne { $earlier_line }
finding-script_start_in_run_script-advice = Fermez le script « run » par </script> avant le début de l'autre script.
finding-run_script_start_in_run_script = { $count ->
        [one] { $count } script « run » commence
        [many] { $count } de scripts « run » commencent
       *[other] { $count } scripts « run » commencent
    } alors que la ligne "1=On" du script « run » situé plus haut n'est pas encore terminée (son </script> manque) : le "1=On," du nouveau script a été écrit à la suite de cette ligne, ce qui rend inutilisable l'entrée du cheat.
finding-run_script_start_in_run_script-example = ligne { $line }, alors que le script « run » de la ligne { $earlier_line } est encore ouvert
finding-run_script_start_in_run_script-advice = Ajoutez le </script> manquant avant le début du script « run » suivant.
finding-run_script_open_at_end = { $count ->
        [one] { $count } section se termine alors que la ligne "1=On" d'un script « run » n'est pas encore terminée (son </script> manque) : la dernière ligne de son fichier de cheats n'a pas de saut de ligne, et Pelagon risque de ne pas lire son dernier cheat.
        [many] { $count } de sections se terminent alors que la ligne "1=On" d'un script « run » n'est pas encore terminée (son </script> manque) : dans le fichier de cheats de chacune, la dernière ligne n'a pas de saut de ligne, et Pelagon risque de ne pas lire le dernier cheat.
       *[other] { $count } sections se terminent alors que la ligne "1=On" d'un script « run » n'est pas encore terminée (son </script> manque) : dans le fichier de cheats de chacune, la dernière ligne n'a pas de saut de ligne, et Pelagon risque de ne pas lire le dernier cheat.
    }
finding-run_script_open_at_end-example = ligne { $line }, alors que le script « run » de la ligne { $earlier_line } est encore ouvert
finding-run_script_open_at_end-advice = Ajoutez le </script> manquant à la fin du script « run ».
finding-cheat_number_skipped = { $count ->
        [one] { $count } entrée porte dans le fichier de cheats un numéro trop élevé, car un </cheat> situé plus haut n'a fermé aucun cheat (un cheat fermé deux fois, ou un </cheat> avant le premier cheat de la section) : la numérotation n'est plus continue.
        [many] { $count } d'entrées portent dans le fichier de cheats un numéro trop élevé, car un </cheat> situé plus haut n'a fermé aucun cheat (un cheat fermé deux fois, ou un </cheat> avant le premier cheat de la section) : la numérotation n'est plus continue.
       *[other] { $count } entrées portent dans le fichier de cheats un numéro trop élevé, car un </cheat> situé plus haut n'a fermé aucun cheat (un cheat fermé deux fois, ou un </cheat> avant le premier cheat de la section) : la numérotation n'est plus continue.
    }
finding-cheat_number_skipped-example = ligne { $line }, après le </cheat> en trop de la ligne { $earlier_line }
finding-cheat_number_skipped-advice = Supprimez le </cheat> en trop.
finding-run_script_outside_cheat = { $count ->
        [one] { $count } action d'un script « run » qui n'a pas commencé dans son cheat a écrit son adresse et sa valeur (ce script a commencé dans un cheat précédent et n'a jamais été fermé par </script>, ou se trouve hors de tout cheat) : cette adresse et cette valeur se sont retrouvées dans l'entrée d'un cheat auquel ce script n'appartient pas, ou avant la première entrée du fichier de cheats.
        [many] { $count } d'actions d'un script « run » qui n'a pas commencé dans leur cheat ont écrit leur adresse et leur valeur (ce script a commencé dans un cheat précédent et n'a jamais été fermé par </script>, ou se trouve hors de tout cheat) : ces adresses et ces valeurs se sont retrouvées dans l'entrée d'un cheat auquel ce script n'appartient pas, ou avant la première entrée du fichier de cheats.
       *[other] { $count } actions d'un script « run » qui n'a pas commencé dans leur cheat ont écrit leur adresse et leur valeur (ce script a commencé dans un cheat précédent et n'a jamais été fermé par </script>, ou se trouve hors de tout cheat) : ces adresses et ces valeurs se sont retrouvées dans l'entrée d'un cheat auquel ce script n'appartient pas, ou avant la première entrée du fichier de cheats.
    }
finding-run_script_outside_cheat-example = { $cheat_line ->
        [0] ligne { $line }, dans le script « run » de la ligne { $earlier_line }, avant la première entrée
       *[other] ligne { $line }, dans le script « run » de la ligne { $earlier_line }, dans l'entrée du cheat de la ligne { $cheat_line }
    }
finding-run_script_outside_cheat-advice = Fermez chaque script « run » par </script> à l'intérieur de son propre cheat.
finding-section_name_not_on_windows = { $count ->
        [one] { $count } nom de section ne peut pas servir de nom de fichier sous Windows (un nom de périphérique comme CON, NUL, COM1 ou LPT1, même avec une extension, ou un nom qui contient l'un des caractères < > : " |⁠ ? * ou un caractère de contrôle) : le fichier de cheats de cette section est créé ici, mais Windows le refusera, y compris lors de la décompression.
        [many] { $count } de noms de section ne peuvent pas servir de noms de fichiers sous Windows (un nom de périphérique comme CON, NUL, COM1 ou LPT1, même avec une extension, ou un nom qui contient l'un des caractères < > : " |⁠ ? * ou un caractère de contrôle) : les fichiers de cheats de ces sections sont créés ici, mais Windows les refusera, y compris lors de la décompression.
       *[other] { $count } noms de section ne peuvent pas servir de noms de fichiers sous Windows (un nom de périphérique comme CON, NUL, COM1 ou LPT1, même avec une extension, ou un nom qui contient l'un des caractères < > : " |⁠ ? * ou un caractère de contrôle) : les fichiers de cheats de ces sections sont créés ici, mais Windows les refusera, y compris lors de la décompression.
    }
finding-section_name_not_on_windows-advice = Avant de partager les fichiers ou de les décompresser sous Windows, renommez la section dans le fichier XML, à sa ligne.
finding-section_name_case_twin = { $count ->
        [one] { $count } nom de section ne diffère de celui d'une section précédente que par les majuscules et minuscules : ici, il a son propre fichier de cheats, mais sous Windows les deux noms désignent un seul fichier, et le second remplace le premier.
        [many] { $count } de noms de section ne diffèrent de celui d'une section précédente que par les majuscules et minuscules : ici, chacun a son propre fichier de cheats, mais sous Windows les deux noms désignent un seul fichier, et le second remplace le premier.
       *[other] { $count } noms de section ne diffèrent de celui d'une section précédente que par les majuscules et minuscules : ici, chacun a son propre fichier de cheats, mais sous Windows les deux noms désignent un seul fichier, et le second remplace le premier.
    }
finding-section_name_case_twin-example = ligne { $line }, identique à la ligne { $earlier_line } aux majuscules et minuscules près
finding-section_name_case_twin-advice = Renommez l'une des deux sections dans le fichier XML.
finding-action_outside_run_script = { $count ->
        [one] { $count } action exécutée à un autre moment que pendant qu'un cheat est actif (par exemple à son activation ou à sa désactivation) a été écartée
        [many] { $count } d'actions exécutées à un autre moment que pendant qu'un cheat est actif (par exemple à son activation ou à sa désactivation) ont été écartées
       *[other] { $count } actions exécutées à un autre moment que pendant qu'un cheat est actif (par exemple à son activation ou à sa désactivation) ont été écartées
    }, comme le sont toujours ces actions : Pelagon ne garde que ce qu'un cheat écrit tant qu'il est actif.
finding-names_unchecked = Ce fichier contient tant de sections que la mémoire a manqué pour retenir leurs noms : pour les suivantes, on n'a pas vérifié si une section précédente portait déjà le même nom, si bien qu'un fichier a pu en remplacer un autre sans que rien ne le signale ici.
examples-first = Par exemple, { $where }
examples-next =  ; { $where }
examples-end = .

## Why a section's cheat file could not be made, by the converter's name for each cause

cause-name_holds_slash = le nom de la section contient un « / », qui mènerait hors du dossier Cheats
cause-name_holds_backslash = le nom de la section contient un « \ », qui mènerait hors du dossier Cheats
cause-name_holds_nul = le nom de la section contient un octet NUL, qui marque la fin d'un nom de fichier
cause-name_special_on_windows = le nom de la section est un nom que Windows réserve à un périphérique, ou contient un « : »
cause-cheats_not_a_folder = un fichier nommé Cheats se trouve à la place du dossier
cause-folder_in_the_way = un dossier portant le nom du fichier se trouve à la place du fichier
cause-device_in_the_way = le système indique qu'un périphérique, et non un fichier, se trouve à la place du fichier
cause-permission_denied = le système a refusé l'autorisation d'écrire le fichier
cause-name_too_long = le nom de la section est plus long que ne peut l'être un nom de fichier
cause-name_not_taken = le nom de la section contient un caractère interdit dans les noms de fichiers
cause-disk_full = le disque est plein
cause-other = le fichier n'a pas pu être créé

## What ended a file's conversion, by the converter's name for each outcome

outcome-converting = conversion inachevée
outcome-converted = converti
outcome-input_not_read = le fichier n'a pas pu être lu jusqu'au bout
outcome-section_not_created = le fichier de cheats d'une section n'a pas pu être créé
outcome-output_not_written = un fichier de cheats n'a pas pu être écrit en entier
outcome-input_not_opened = le fichier n'a pas pu être ouvert
cause-input_not_read = Le fichier n'a pas pu être lu jusqu'au bout : il a peut-être été déplacé, renommé ou modifié depuis qu'il a été choisi. Choisissez-le de nouveau.
cause-input_not_opened = Le fichier n'a pas pu être ouvert : il a peut-être été déplacé, renommé ou supprimé depuis qu'il a été choisi. Choisissez-le de nouveau.
cause-on-line = Cause : à la ligne { $line }, { $cause }.
cause-name-needs-change = Changer de dossier n'y fera rien : il faut donner un autre nom à la section dans le fichier XML.
program-note-name = Le programme en ligne de commande, dont le message figure ci-dessous, donne le même conseil pour chaque fichier de cheats qu'il ne peut pas créer, quelle qu'en soit la cause : pour celui-ci, comme indiqué plus haut, changer de dossier n'y fera rien.

## Each file's state: in its heading, in the top line's counts, in its numbers

state-counted-ended_early = { $count ->
        [one] { $count } terminé prématurément
       *[other] { $count } terminés prématurément
    }
state-counted-stopped = { $count ->
        [one] { $count } arrêté
       *[other] { $count } arrêtés
    }
state-counted-nothing_made = { $count } n'ayant rien produit
state-counted-nothing_kept = { $count } dont rien n'est conservé
state-counted-part_kept = { $count } avec des cheats écartés
state-counted-cheats_do_nothing = { $count } avec des cheats sans effet
state-counted-ready = { $count ->
        [one] { $count } prêt
       *[other] { $count } prêts
    }
state-counted-not_converted = { $count ->
        [one] { $count } non converti
       *[other] { $count } non convertis
    }
state-count = { $count ->
        [one] { $count } fichier
        [many] { $count } de fichiers
       *[other] { $count } fichiers
    } : { $states }.
state-ready = Prêt
state-stopped-by-stop = Arrêté : vous avez appuyé sur « Arrêter » pendant sa conversion
state-ended_early = Terminé prématurément : { $outcome }
state-ended_early-failed = Terminé prématurément : la conversion a échoué
state-nothing_made = Rien n'a été produit : { $why }
state-nothing_kept = { $files ->
        [one] Rien n'est conservé : un fichier converti plus tard a remplacé son fichier de cheats
        [many] Rien n'est conservé : des fichiers convertis plus tard ont remplacé ses { $files } de fichiers de cheats
       *[other] Rien n'est conservé : des fichiers convertis plus tard ont remplacé ses { $files } fichiers de cheats
    }
state-part_kept = Conservé en partie : { $why }
state-cheats_do_nothing = Converti, mais { $what }
state-not_converted = Non converti : la conversion a été arrêtée avant son tour
nothing-made-not-read = rien n'a été lu
nothing-made-web-page = c'est une page web, et non un fichier de cheats
nothing-made-empty = le fichier est vide
nothing-made-end-mark = il commence par un octet 0x1A (Ctrl-Z, marque de fin de fichier), qui le termine aussitôt
nothing-made-byte-order-mark = son séparateur de section est caché derrière une marque d'ordre des octets (BOM)
nothing-made-cheats-without-section = { $cheats ->
        [one] son unique cheat n'a aucune section où aller
        [many] ses { $cheats } de cheats n'ont aucune section où aller
       *[other] ses { $cheats } cheats n'ont aucune section où aller
    }
nothing-made-no-section = il ne contient aucune section de cheats
part-kept-lost = { $lost ->
        [one] { $lost } cheat sur { $read } ne figure pas dans le résultat
        [many] { $lost } de cheats sur { $read } ne figurent pas dans le résultat
       *[other] { $lost } cheats sur { $read } ne figurent pas dans le résultat
    }
part-kept-all-lost = { $read ->
        [one] son cheat ne figure pas dans le résultat
        [many] ses { $read } de cheats ne figurent pas dans le résultat
       *[other] ses { $read } cheats ne figurent pas dans le résultat
    }
part-kept-replaced = un fichier converti plus tard a remplacé { $replaced } de ses { $files ->
        [one] { $files } fichier de cheats
        [many] { $files } de fichiers de cheats
       *[other] { $files } fichiers de cheats
    }
do-nothing-no-cheat = aucun cheat n'y figure
do-nothing-all = { $cheats ->
        [one] son cheat ne fait rien dans Pelagon
        [many] ses { $cheats } de cheats ne font rien dans Pelagon
       *[other] ses { $cheats } cheats ne font rien dans Pelagon
    }
do-nothing-some = { $idle ->
        [one] { $idle } cheat sur { $cheats } ne fait rien dans Pelagon
        [many] { $idle } de cheats sur { $cheats } ne font rien dans Pelagon
       *[other] { $idle } cheats sur { $cheats } ne font rien dans Pelagon
    }
counts-read-before-stop = { $lines ->
        [one] { $lines } ligne lue
        [many] { $lines } de lignes lues
       *[other] { $lines } lignes lues
    } avant l'arrêt : { $sections ->
        [one] { $sections } section
        [many] { $sections } de sections
       *[other] { $sections } sections
    }, { $cheats ->
        [one] { $cheats } cheat
        [many] { $cheats } de cheats
       *[other] { $cheats } cheats
    }
counts-stopped = { $lines ->
        [one] { $lines } ligne lue
        [many] { $lines } de lignes lues
       *[other] { $lines } lignes lues
    } avant la fin prématurée de la conversion ; { $files ->
        [one] { $files } fichier de cheats conservé
        [many] { $files } de fichiers de cheats conservés
       *[other] { $files } fichiers de cheats conservés
    }
counts-lines = { $lines ->
        [one] { $lines } ligne
        [many] { $lines } de lignes
       *[other] { $lines } lignes
    }
counts-made = { $files ->
        [one] { $files } fichier de cheats
        [many] { $files } de fichiers de cheats
       *[other] { $files } fichiers de cheats
    }, { $cheats ->
        [one] { $cheats } cheat
        [many] { $cheats } de cheats
       *[other] { $cheats } cheats
    }
counts-kept = { $files ->
        [one] { $files } fichier de cheats conservé
        [many] { $files } de fichiers de cheats conservés
       *[other] { $files } fichiers de cheats conservés
    } ({ $cheats ->
        [one] { $cheats } cheat
        [many] { $cheats } de cheats
       *[other] { $cheats } cheats
    })
stopped-unfinished = Son fichier de cheats { $name }, celui de la section de la ligne { $line }, n'était pas terminé et ne figure pas dans le résultat.
stopped-completed = { $files ->
        [one] { $files } fichier de cheats a été terminé avant l'arrêt : il est conservé.
        [many] { $files } de fichiers de cheats ont été terminés avant l'arrêt : ils sont conservés.
       *[other] { $files } fichiers de cheats ont été terminés avant l'arrêt : ils sont conservés.
    }
stopped-advice = Pour obtenir tout son contenu, reconvertissez-le en entier, dans ce même résultat, avec le bouton ci-dessus.
cheat-file-cheats = { $cheats ->
        [one] { $cheats } cheat
        [many] { $cheats } de cheats
       *[other] { $cheats } cheats
    }

## What only the batch knows: files of two inputs with one name

replaced-by-later = { $all ->
        [yes] { $replaced ->
            [one] Son fichier de cheats a été remplacé
            [many] Ses { $replaced } de fichiers de cheats ont tous été remplacés
           *[other] Ses { $replaced } fichiers de cheats ont tous été remplacés
        }
       *[no] { $replaced } de ses { $files ->
            [many] { $files } de fichiers de cheats
           *[other] { $files } fichiers de cheats
        } { $replaced ->
            [one] a été remplacé
           *[other] ont été remplacés
        }
    } par un fichier converti plus tard dans ce lot et contenant une section du même nom : { $replaced ->
        [one] les cheats qu'il contenait
       *[other] les cheats qu'ils contenaient
    } ne figurent donc pas dans le résultat.
replaced-by-later-advice = Renommez l'une des deux sections dans son fichier XML, ou convertissez les fichiers un par un, chacun dans un résultat distinct.
replaced-by-later-example = { $name } de la ligne { $line }, remplacé par { $by_file }, ligne { $by_line }
replaced-earlier = { $count ->
        [one] { $count } section a créé un fichier de cheats portant le même nom qu'un autre, issu d'un fichier converti plus tôt dans ce lot, et l'a remplacé.
        [many] { $count } de sections ont chacune créé un fichier de cheats portant le même nom qu'un autre, issu d'un fichier converti plus tôt dans ce lot, et l'ont remplacé.
       *[other] { $count } sections ont chacune créé un fichier de cheats portant le même nom qu'un autre, issu d'un fichier converti plus tôt dans ce lot, et l'ont remplacé.
    }
replaced-earlier-example = la ligne { $line } ({ $name }) a remplacé le fichier créé par { $of_file }, ligne { $of_line }

## Cheat files that Windows will not take as they are, in the zip or a folder

windows-heading = Avant de décompresser sous Windows
windows-intro = Sous Windows, ces fichiers de cheats ne peuvent être ni enregistrés ni décompressés tels quels. La page les laisse tels que le programme en ligne de commande les crée, pour que leurs noms soient corrigés là d'où ils viennent : dans le fichier XML.
windows-refused-reserved_character = { $name } ({ $input }, ligne { $line }) : Windows n'accepte pas { $part } dans un nom de fichier. Renommez cette section, à la ligne { $line }, puis convertissez le fichier à nouveau.
windows-refused-control_character = { $name } ({ $input }, ligne { $line }) : le nom contient un caractère de contrôle, que Windows n'accepte pas dans un nom de fichier. Renommez cette section, à la ligne { $line }, puis convertissez le fichier à nouveau.
windows-refused-device_name = { $name } ({ $input }, ligne { $line }) : Windows réserve le nom { $part } à un périphérique, même avec une extension, et ne crée aucun fichier de ce nom. Renommez cette section, à la ligne { $line }, puis convertissez le fichier à nouveau.
windows-twin = { $name } ({ $input }, ligne { $line }) et { $other } ({ $other_input }, ligne { $other_line }) ne diffèrent que par les majuscules et minuscules : sous Windows, ils ne forment qu'un seul fichier, et celui décompressé en dernier remplace l'autre. Renommez l'une des deux sections, puis convertissez son fichier à nouveau.
windows-more = { $count ->
        [one] { $count } autre fichier de cheats de ce type est signalé dans la liste des fichiers de cheats ci-dessous.
        [many] { $count } d'autres fichiers de cheats de ce type sont signalés dans la liste des fichiers de cheats ci-dessous.
       *[other] { $count } autres fichiers de cheats de ce type sont signalés dans la liste des fichiers de cheats ci-dessous.
    }
windows-counted = { $count ->
        [one] { $count } fichier de cheats ne pourra pas être décompressé tel quel sous Windows : voir « Avant de décompresser sous Windows » ci-dessous.
        [many] { $count } de fichiers de cheats ne pourront pas être décompressés tels quels sous Windows : voir « Avant de décompresser sous Windows » ci-dessous.
       *[other] { $count } fichiers de cheats ne pourront pas être décompressés tels quels sous Windows : voir « Avant de décompresser sous Windows » ci-dessous.
    }
windows-mark-refused = nom refusé par Windows
windows-mark-twin = même fichier que { $other } sous Windows

## The top line of a result

kept-cheats = { $files ->
        [one] { $files } fichier de cheats
        [many] { $files } de fichiers de cheats
       *[other] { $files } fichiers de cheats
    }, { $cheats ->
        [one] { $cheats } cheat
        [many] { $cheats } de cheats
       *[other] { $cheats } cheats
    }.
kept-cheats-idle = { $files ->
        [one] { $files } fichier de cheats
        [many] { $files } de fichiers de cheats
       *[other] { $files } fichiers de cheats
    }, { $cheats ->
        [one] { $cheats } cheat
        [many] { $cheats } de cheats
       *[other] { $cheats } cheats
    } (dont { $idle ->
        [one] { $idle } qui ne fera rien
       *[other] { $idle } qui ne feront rien
    } dans Pelagon).
one-file-heading = { $heading }.
one-file-stopped-none = Aucun fichier de cheats n'a été terminé auparavant.
one-file-stopped-kept = { $files ->
        [one] { $files } fichier de cheats a été terminé auparavant : il est prêt.
        [many] { $files } de fichiers de cheats ont été terminés auparavant : ils sont prêts.
       *[other] { $files } fichiers de cheats ont été terminés auparavant : ils sont prêts.
    }
ready = Prêt : { $cheats }
one-file-made-idle = Converti en { $files ->
        [one] { $files } fichier de cheats
        [many] { $files } de fichiers de cheats
       *[other] { $files } fichiers de cheats
    }, mais { $what }.
one-file-made-empty = { $files ->
        [one] Converti en { $files } fichier de cheats, mais il ne contient aucun cheat.
        [many] Converti en { $files } de fichiers de cheats, mais aucun ne contient de cheat.
       *[other] Converti en { $files } fichiers de cheats, mais aucun ne contient de cheat.
    }
ended-early-at = La conversion de { $name } s'est terminée prématurément, à la ligne { $line } : { $why }.
ended-early-unread = La conversion de { $name } s'est terminée prématurément : { $outcome }.
ended-early-unreached = { $sections ->
        [one] La section qui suit cette ligne n'a jamais été atteinte : aucun fichier de cheats n'a été créé pour elle.
        [many] Les { $sections } de sections qui suivent cette ligne n'ont jamais été atteintes : aucun fichier de cheats n'a été créé pour elles.
       *[other] Les { $sections } sections qui suivent cette ligne n'ont jamais été atteintes : aucun fichier de cheats n'a été créé pour elles.
    }
ended-early-rename = Renommez cette section dans le fichier, à la ligne { $line }, puis convertissez le fichier à nouveau.
ended-early-again = Corrigez cela, puis convertissez le fichier à nouveau.
ended-early-more = { $count ->
        [one] La conversion d'un autre fichier s'est elle aussi terminée prématurément : voir ci-dessous.
        [many] La conversion de { $count } d'autres fichiers s'est elle aussi terminée prématurément : voir ci-dessous.
       *[other] La conversion de { $count } autres fichiers s'est elle aussi terminée prématurément : voir ci-dessous.
    }
stopped-while-converting = Arrêté pendant la conversion de { $name }.
stopped-while-converting-of = Arrêté pendant la conversion de { $name } (fichier { $number } sur { $count }).
stopped-none-kept = Aucun fichier de cheats n'a été terminé avant l'arrêt.
stopped-kept = { $files ->
        [one] { $files } fichier de cheats a été terminé avant l'arrêt : il est conservé.
        [many] { $files } de fichiers de cheats ont été terminés avant l'arrêt : ils sont conservés.
       *[other] { $files } fichiers de cheats ont été terminés avant l'arrêt : ils sont conservés.
    }
see-below = Ce qui est à vérifier figure ci-dessous.
nothing-needs-look = Il n'y a rien à vérifier.
files-need-look = { $count ->
        [one] { $count } fichier est à vérifier : { $names }.
        [many] { $count } de fichiers sont à vérifier : { $names }.
       *[other] { $count } fichiers sont à vérifier : { $names }.
    }
zip-not-offered = Cheats.zip n'est pas proposé : une archive zip ordinaire ne peut dépasser ni { $files } fichiers ni { $gibibytes } Gio. Téléchargez les fichiers un par un.
result-for-one = Pour { $name }.
result-for-many = Pour { $count ->
        [one] { $count } fichier
        [many] { $count } de fichiers
       *[other] { $count } fichiers
    } : { $names }.
next-step-folder = Pelagon lit ses fichiers de cheats dans un dossier nommé Cheats, situé dans son propre dossier.
next-step-folder-example = Pelagon lit ses fichiers de cheats dans un dossier nommé Cheats, situé dans son propre dossier : par exemple, { $example }.
next-step-zip = Cheats.zip contient un tel dossier : décompressez-le dans le dossier de Pelagon (celui qui contient Cheats, ou le contiendra), et ses fichiers y rejoindront les autres. Ne le décompressez pas dans Cheats même : vous obtiendriez { $nested }, que Pelagon ne lit pas.
next-step-save = « Enregistrer dans un dossier… » vous demande le dossier de Pelagon, ou Cheats lui-même, et range les fichiers dans son dossier Cheats.
next-step-save-or-download = « Enregistrer dans un dossier… » vous demande le dossier de Pelagon, ou Cheats lui-même, et range les fichiers dans son dossier Cheats ; vous pouvez aussi télécharger les fichiers un par un ci-dessous.

## What a choice of files left out

folder-without-xml = Le dossier ne contient aucun fichier .xml ; rien n'a été converti.
folder-without-xml-others = Le dossier ne contient aucun fichier .xml ({ $count ->
        [one] { $count } autre fichier ignoré
        [many] { $count } d'autres fichiers ignorés
       *[other] { $count } autres fichiers ignorés
    } : { $names }) ; rien n'a été converti.
folder-skipped = { $count ->
        [one] { $count } fichier autre que .xml a été ignoré : { $names }.
        [many] { $count } de fichiers autres que .xml ont été ignorés : { $names }.
       *[other] { $count } fichiers autres que .xml ont été ignorés : { $names }.
    }

## The status line, and what the page says while it converts

status-loading = Chargement du convertisseur…
status-ready = Prêt : choisissez des fichiers de cheats.
status-converting-one = Conversion de { $name }…
status-converting = Conversion de { $count ->
        [one] { $count } fichier
        [many] { $count } de fichiers
       *[other] { $count } fichiers
    }…
status-converting-rest = Conversion { $count ->
        [one] de { $count } fichier
        [many] des { $count } de fichiers
       *[other] des { $count } fichiers
    } à partir de { $name }…
status-nothing-to-convert = Rien à convertir : choisissez ou déposez des fichiers de cheats (.xml), ou un dossier qui en contient.
status-unsupported-workers = Cette page nécessite un navigateur prenant en charge WebAssembly et les Web Workers (un Chromium, Firefox ou Edge récent, ou Safari 16.4 ou ultérieur). Le programme en ligne de commande mess2pelagon convertit les mêmes fichiers sans navigateur.
status-unsupported-simd = Cette page nécessite un navigateur prenant en charge WebAssembly SIMD (un Chromium, Firefox ou Edge récent, ou Safari 16.4 ou ultérieur). Le programme en ligne de commande mess2pelagon convertit les mêmes fichiers sans navigateur.
status-drop-unreadable = Les éléments déposés n'ont pas pu être lus ({ $error }). Vous pouvez choisir un dossier avec « Choisir un dossier… » à la place.
status-not-loaded = Le convertisseur n'a pas pu être chargé : { $error }
status-converter-stopped = Le convertisseur s'est arrêté : { $error }
status-converter-stopped-unknown = Le convertisseur s'est arrêté : une erreur s'est produite dans son worker
reading-one = Lecture de { $name }
reading-of = Lecture de { $name } ({ $number } sur { $count })
read-of = { $read } sur { $total }
read-so-far = { $read } lus
convert-not-converted = { $count ->
        [one] Convertir le fichier non converti
        [many] Convertir les { $count } de fichiers non convertis
       *[other] Convertir les { $count } fichiers non convertis
    }
convert-again = Reconvertir { $name } en entier
convert-again-and-rest = { $count ->
        [one] Reconvertir { $name } en entier, ainsi que le fichier non converti
        [many] Reconvertir { $name } en entier, ainsi que les { $count } de fichiers non convertis
       *[other] Reconvertir { $name } en entier, ainsi que les { $count } fichiers non convertis
    }

## The result's lists and the file shown

size-bytes = { $bytes ->
        [one] { $bytes } octet
        [many] { $bytes } d'octets
       *[other] { $bytes } octets
    }
size-kilobytes = { NUMBER($size, minimumFractionDigits: 1, maximumFractionDigits: 1) } ko
size-megabytes = { NUMBER($size, minimumFractionDigits: 1, maximumFractionDigits: 1) } Mo
size-gigabytes = { NUMBER($size, minimumFractionDigits: 1, maximumFractionDigits: 1) } Go
page-one = Fichier { $number } sur { $count }
page-range = Fichiers { $first } à { $last } sur { $count }
batch-heading = Ce que contenait chaque fichier ({ $count ->
        [one] { $count } fichier
        [many] { $count } de fichiers
       *[other] { $count } fichiers
    })
batch-heading-stopped = Ce que contenait chaque fichier ({ $count ->
        [one] { $count } fichier
        [many] { $count } de fichiers
       *[other] { $count } fichiers
    }, dont { $stopped ->
        [one] { $stopped } arrêté avant la fin, placé en tête de liste
       *[other] { $stopped } arrêtés avant la fin, placés en tête de liste
    })
batch-heading-not-converted = Ce que contenait chaque fichier ({ $count ->
        [one] { $count } fichier
        [many] { $count } de fichiers
       *[other] { $count } fichiers
    }, dont { $not_converted ->
        [one] { $not_converted } non converti
       *[other] { $not_converted } non convertis
    })
batch-heading-stopped-not-converted = Ce que contenait chaque fichier ({ $count ->
        [one] { $count } fichier
        [many] { $count } de fichiers
       *[other] { $count } fichiers
    }, dont { $stopped ->
        [one] { $stopped } arrêté avant la fin, placé en tête de liste,
       *[other] { $stopped } arrêtés avant la fin, placés en tête de liste,
    } et { $not_converted ->
        [one] { $not_converted } non converti
       *[other] { $not_converted } non convertis
    })
files-heading = Fichiers de cheats créés ({ $count }) : choisissez-en un pour l'afficher
needs-look = À vérifier.
nothing-in-it-needs-look = Rien à vérifier dans ce fichier.
program-says = Ce qu'affiche le programme en ligne de commande (code de sortie { $status })
download = télécharger
download-file = Télécharger { $name }
file-entry-counts = ({ $cheats })
file-entry-counts-size = ({ $cheats }, { $size })
viewer-size-part = { $size } ; seuls les { $shown } du début sont affichés. Téléchargez le fichier pour voir la suite.

## Saving into a folder

saving-no-folder = Aucun dossier n'a été choisi ; rien n'a été enregistré.
saving-folder-not-opened = Le dossier n'a pas pu être ouvert ({ $error }) ; rien n'a été enregistré.
saving-looking = Vérification du contenu de { $where }…
saving-would-replace = { $count ->
        [one] { $count } fichier se trouve déjà dans { $where } et serait remplacé :
        [many] { $count } de fichiers se trouvent déjà dans { $where } et seraient remplacés :
       *[other] { $count } fichiers se trouvent déjà dans { $where } et seraient remplacés :
    }
saving-nothing-replaced = Rien n'a été enregistré : aucun fichier n'a été remplacé.
saving-one-of = Enregistrement du fichier { $number } sur { $count } dans { $where }…
saving-saved = { $count ->
        [one] { $count } fichier enregistré dans { $where }.
        [many] { $count } de fichiers enregistrés dans { $where }.
       *[other] { $count } fichiers enregistrés dans { $where }.
    }
saving-saved-some = { $saved ->
        [one] { $saved } fichier sur { $count } enregistré
        [many] { $saved } de fichiers sur { $count } enregistrés
       *[other] { $saved } fichiers sur { $count } enregistrés
    } dans { $where } ; { $failed ->
        [one] { $failed } fichier n'a pas été enregistré :
        [many] { $failed } de fichiers n'ont pas été enregistrés :
       *[other] { $failed } fichiers n'ont pas été enregistrés :
    }
saving-not-saved = { $name } : non enregistré ({ $error })
saving-cheats-not-made = Le dossier Cheats n'a pas pu être créé dans { $folder } ({ $error }) ; rien n'a été enregistré.
saving-cheats-not-made-unnamed = Le dossier Cheats n'a pas pu être créé dans le dossier choisi ({ $error }) ; rien n'a été enregistré.
