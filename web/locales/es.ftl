# The page's words in Spanish, translated from en.ftl. Terms: truco
# (cheat), archivo de trucos (a .dat made), archivo (an XML file chosen),
# sección, separador de sección, acción, script de ejecución (run script),
# lote (batch), la línea superior (the top line), Detener (Stop), terminar
# antes de tiempo (end early), conviene revisar (needs a look). Register:
# tú. Quotation marks «…», “…” inside; a number and its word are joined by
# a no-break space (U+00A0); "many" is the plural of 1.000.000, which takes
# "de" before its noun.

## The page itself

page-title = mess2pelagon: trucos XML de MESS a archivos de trucos de Pelagon
page-heading = Trucos XML de MESS a archivos de trucos de Pelagon
page-intro = Elige archivos de trucos en el formato XML del emulador MESS. Se convierten en los archivos de trucos { $dat } que lee Pelagon, uno por sección, listos para descargar como { $zip } o, si el navegador lo permite, para guardarlos directamente en la carpeta de Pelagon.
page-privacy = Tus archivos nunca salen de este equipo: la conversión se hace dentro de esta página, con el mismo conversor que usa el programa de línea de comandos { $program }. No se sube nada y la página funciona sin conexión a la red.
language-label = Idioma
choose-files = Elegir archivos…
choose-folder = Elegir una carpeta…
drop-hint = Archivos de trucos en el formato XML de MESS ({ $xml }), o una carpeta que los contenga; también puedes soltarlos en cualquier parte de esta página. Si son varios, se convierten en el orden de la lista, en una sola carpeta { $cheats }.
choice-replaces = Una nueva elección reemplaza el resultado que aparece abajo.
stop = Detener
drop-refused = No se aceptaron los archivos soltados: hay una conversión en curso. Vuelve a soltarlos cuando termine, o pulsa primero Detener.
result-title = Resultado
download-zip = Descargar Cheats.zip
save-into-folder = Guardar en una carpeta…
saving-title = Guardando en una carpeta
save-replace = Reemplazarlos
save-cancel = Cancelar
previous-page = Página anterior
next-page = Página siguiente
viewer-close = Cerrar
page-footer = Los nombres y las descripciones se copian tal como están en el archivo XML: los archivos son exactamente los mismos que el programa de línea de comandos { $program } crea a partir de él.

## Numbers and lists

names-and-more = { $names } y { $more } más
line = línea { $line }
quoted-name = «{ $name }»

## What the account of a file found, by the converter's name for each kind

cheat-names = (empezando por { $names })
place-for-cheats-advice = Añade una línea como <cheat desc="-= Nombre del juego =-"/> encima del primer truco: da nombre al archivo de trucos en el que irán.
finding-action_without_pair = { $count } de { $actions ->
        [one] { $actions } acción que se ejecuta
        [many] { $actions } de acciones que se ejecutan
       *[other] { $actions } acciones que se ejecutan
    } mientras un truco está activado no { $count ->
        [one] indicaba dirección ni valor, y se omitió
       *[other] indicaban dirección ni valor, y se omitieron
    }.
finding-action_without_pair-advice = Estas acciones indican su dirección con la forma maincpu.pb@ADDRESS=VALUE, que los archivos de trucos de Pelagon no admiten: una acción se convierte cuando su dirección y su valor van después de los primeros { $skipped } caracteres, como en { $example }.
finding-action_without_pair-advice-skipped = Si la dirección de una acción está dentro de los primeros { $skipped } caracteres tras <action>, que no se leen, muévela detrás de ellos, como en { $example }.
finding-number_past_window = { $count ->
        [one] { $count } acción indica una dirección y un valor, pero el truco no los escribe tal como dice la línea
        [many] { $count } de acciones indican una dirección y un valor, pero el truco no los escribe tal como dicen las líneas
       *[other] { $count } acciones indican una dirección y un valor, pero el truco no los escribe tal como dicen las líneas
    }: un número se sale de los { $window } caracteres que se leen, o un valor queda cortado dentro de su "0x" o lleva signo.
finding-number_past_window-advice = Caben una dirección de hasta 6 dígitos, el "=" y un valor de hasta 2 dígitos.
finding-cheat_line_before_section-cheats = { $count ->
        [one] { $count } truco aparece antes de la primera sección y no se escribió: todavía no hay ningún archivo de trucos abierto para él{ $names }.
        [many] { $count } de trucos aparecen antes de la primera sección y no se escribieron: todavía no hay ningún archivo de trucos abierto para ellos{ $names }.
       *[other] { $count } trucos aparecen antes de la primera sección y no se escribieron: todavía no hay ningún archivo de trucos abierto para ellos{ $names }.
    }
finding-cheat_line_before_section = { $count ->
        [one] { $count } línea de script o de acción aparece antes de la primera sección y no escribió nada: todavía no hay ningún archivo de trucos abierto para ella.
        [many] { $count } de líneas de script o de acción aparecen antes de la primera sección y no escribieron nada: todavía no hay ningún archivo de trucos abierto para ellas.
       *[other] { $count } líneas de script o de acción aparecen antes de la primera sección y no escribieron nada: todavía no hay ningún archivo de trucos abierto para ellas.
    }
finding-section_replaced = { $count ->
        [one] { $count } sección tiene el mismo nombre que una sección anterior de este archivo, y su archivo de trucos reemplazó al anterior.
        [many] { $count } de secciones tienen el mismo nombre que una sección anterior de este archivo, y sus archivos de trucos reemplazaron a los anteriores.
       *[other] { $count } secciones tienen el mismo nombre que una sección anterior de este archivo, y sus archivos de trucos reemplazaron a los anteriores.
    }
finding-section_replaced-example = la línea { $line } reemplazó el archivo de trucos de la línea { $earlier_line }
finding-section_file_not_created = No se pudo crear el archivo de trucos de una sección, y la conversión se detuvo ahí.
finding-section_file_not_created-example = línea { $line }: { $cause }
finding-section_name_not_utf8 = { $count ->
        [one] { $count } nombre de sección no está en UTF-8: la página da a su archivo un nombre
        [many] { $count } de nombres de sección no están en UTF-8: la página da a sus archivos un nombre
       *[other] { $count } nombres de sección no están en UTF-8: la página da a sus archivos un nombre
    } con { "\uFFFD" } en lugar de cada byte que no puede leer, mientras que el programa de línea de comandos conserva los bytes.
finding-section_name_empty = { $count ->
        [one] { $count } sección tiene el nombre vacío, así que su archivo de trucos
        [many] { $count } de secciones tienen el nombre vacío, así que su archivo de trucos
       *[other] { $count } secciones tienen el nombre vacío, así que su archivo de trucos
    } se llama ".dat": Linux y macOS ocultan un archivo así en los listados normales.
finding-section_name_has_control = { $count ->
        [one] { $count } nombre de sección contiene
        [many] { $count } de nombres de sección contienen
       *[other] { $count } nombres de sección contienen
    } un carácter de control, que pasa tal cual al nombre del archivo: Windows rechaza esos nombres.
finding-input_ended_at_end_mark = El archivo termina en un byte 0x1A (Ctrl-Z, una marca de fin de archivo), como era habitual en los sistemas antiguos: { $after ->
        [0] no hay nada después de él.
        [one] no se leyó el byte que venía detrás.
        [many] no se leyeron los { $after } de bytes que venían detrás.
       *[other] no se leyeron los { $after } bytes que venían detrás.
    }
finding-line_in_pieces = { $count ->
        [one] { $count } línea tiene { $piece } bytes o más antes de su salto de línea y se leyó
        [many] { $count } de líneas tienen { $piece } bytes o más antes de su salto de línea y se leyeron
       *[other] { $count } líneas tienen { $piece } bytes o más antes de su salto de línea y se leyeron
    } en trozos de { $piece } bytes, cada uno como una línea aparte.
finding-separator_without_terminator = { $count ->
        [one] { $count } separador de sección no tiene
        [many] { $count } de separadores de sección no tienen
       *[other] { $count } separadores de sección no tienen
    } el cierre " =-"/>": el nombre se tomó hasta la comilla de cierre o, si no la hay, hasta el final de la línea.
finding-cheat_start_without_terminator = { $count ->
        [one] { $count } inicio de truco no tiene
        [many] { $count } de inicios de truco no tienen
       *[other] { $count } inicios de truco no tienen
    } el cierre '">': la descripción se tomó hasta la siguiente comilla o, si no la hay, hasta el final de la línea.
finding-cheat_without_pair = { $count } de { $cheats ->
        [one] { $cheats } truco
        [many] { $cheats } de trucos
       *[other] { $cheats } trucos
    } no { $count ->
        [one] escribió ninguna dirección ni valor: ninguna de sus acciones los indicaba, así que no hace nada al activarlo en Pelagon.
       *[other] escribieron ninguna dirección ni valor: ninguna de sus acciones los indicaba, así que no hacen nada al activarlos en Pelagon.
    }
finding-input_empty = El archivo está vacío: no contiene nada que convertir.
finding-input_empty-advice = ¿Era el archivo que querías? Vuelve a elegir el archivo de trucos propiamente dicho (.xml).
finding-no_section = El archivo no contiene trucos: ninguna línea empieza por <cheat desc="-= , que es lo que abre una sección y su archivo de trucos.
finding-no_section-advice = ¿Es un archivo de trucos de MESS? Un archivo así contiene líneas como <cheat desc="-= Nombre del juego =-"/>, cada una seguida de sus trucos.
finding-cheats_without_section = { $cheats ->
        [one] El archivo contiene { $cheats } truco, pero ningún separador de sección que abra un archivo de trucos para él, así que no se escribió.
        [many] El archivo contiene { $cheats } de trucos, pero ningún separador de sección que abra un archivo de trucos para ellos, así que no se escribió ninguno.
       *[other] El archivo contiene { $cheats } trucos, pero ningún separador de sección que abra un archivo de trucos para ellos, así que no se escribió ninguno.
    }
finding-tag_behind_byte_order_mark = { $count ->
        [one] { $count } línea empieza
        [many] { $count } de líneas empiezan
       *[other] { $count } líneas empiezan
    } con una marca de orden de bytes (los bytes EF BB BF que algunos editores ponen al principio), que oculta la etiqueta que va detrás: { $count ->
        [one] la línea se leyó como si no tuviera ninguna etiqueta.
       *[other] esas líneas se leyeron como si no tuvieran ninguna etiqueta.
    }
finding-tag_behind_byte_order_mark-advice = Guarda el archivo como «UTF-8» en lugar de «UTF-8 con BOM» («UTF-8 with BOM»), o quita la marca, y vuelve a convertirlo.
finding-nothing_before_end_mark = El archivo empieza con un byte 0x1A (Ctrl-Z, una marca de fin de archivo), que para el conversor pone fin al archivo: no se leyó nada de lo que viene detrás, así que no se creó nada.
finding-nothing_before_end_mark-advice = ¿Era el archivo que querías? Sus trucos, si los tiene, están detrás de ese byte.
finding-input_is_web_page = Este archivo es una página web (empieza con <!DOCTYPE html> o <html>), no un archivo de trucos: se guardó la página que mostraba el archivo de trucos, no el archivo en sí.
finding-input_is_web_page-advice = Abre en el navegador la vista sin formato del archivo de trucos (en un sitio de alojamiento de código, con su botón «Raw») y guarda esa vista.
finding-cheat_start_before_cheat_end = { $count ->
        [one] { $count } truco empieza antes de que </cheat> cierre el truco anterior: ambos registros llevan el mismo número en el archivo de trucos.
        [many] { $count } de trucos empiezan antes de que </cheat> cierre el truco anterior: en cada caso, ambos registros llevan el mismo número en el archivo de trucos.
       *[other] { $count } trucos empiezan antes de que </cheat> cierre el truco anterior: en cada caso, ambos registros llevan el mismo número en el archivo de trucos.
    }
finding-cheat_start_before_cheat_end-example = línea { $line }, dentro del truco de la línea { $earlier_line }
finding-cheat_start_before_cheat_end-advice = Añade el </cheat> que falta encima de esa línea.
finding-cheat_start_in_run_script = { $count ->
        [one] { $count } truco empieza mientras el script de ejecución anterior aún tiene abierta su línea "1=On" (falta su </script>): el número del truco se escribe al final de esa línea, y el registro del truco anterior queda roto.
        [many] { $count } de trucos empiezan mientras el script de ejecución anterior aún tiene abierta su línea "1=On" (falta su </script>): el número de cada truco se escribe al final de esa línea, y el registro del truco anterior queda roto.
       *[other] { $count } trucos empiezan mientras el script de ejecución anterior aún tiene abierta su línea "1=On" (falta su </script>): el número de cada truco se escribe al final de esa línea, y el registro del truco anterior queda roto.
    }
finding-cheat_start_in_run_script-example = línea { $line }, con el script de ejecución de la línea { $earlier_line } aún abierto
finding-cheat_start_in_run_script-advice = Añade el </script> que falta encima de esa línea.
finding-section_not_reached = { $count ->
        [one] { $count } sección viene después de la línea en la que se detuvo la conversión: nunca se llegó a ella y no se creó ningún archivo de trucos para ella.
        [many] { $count } de secciones vienen después de la línea en la que se detuvo la conversión: nunca se llegó a ellas y no se creó ningún archivo de trucos para ellas.
       *[other] { $count } secciones vienen después de la línea en la que se detuvo la conversión: nunca se llegó a ellas y no se creó ningún archivo de trucos para ellas.
    }
finding-section_not_reached-advice = Corrige lo que detuvo la conversión y vuelve a convertir el archivo: así se crearán también estas secciones.
finding-section_name_hidden = { $count ->
        [one] { $count } nombre de sección empieza por «.», y también el nombre de su archivo de trucos
        [many] { $count } de nombres de sección empiezan por «.», y también los nombres de sus archivos de trucos
       *[other] { $count } nombres de sección empiezan por «.», y también los nombres de sus archivos de trucos
    } (una sección llamada «..» da «...dat»): Linux y macOS ocultan esos archivos en los listados normales.
finding-script_start_in_run_script = { $count ->
        [one] { $count } script que no se ejecuta mientras el truco está activado, sino en otro momento (por ejemplo, al activarlo o desactivarlo), empieza mientras un script de ejecución sigue abierto (falta su </script>): sus acciones se escribieron en la línea "1=On" del truco, como si se ejecutaran mientras está activado.
        [many] { $count } de scripts que no se ejecutan mientras el truco está activado, sino en otro momento (por ejemplo, al activarlo o desactivarlo), empiezan mientras un script de ejecución sigue abierto (falta su </script>): sus acciones se escribieron en la línea "1=On" del truco, como si se ejecutaran mientras está activado.
       *[other] { $count } scripts que no se ejecutan mientras el truco está activado, sino en otro momento (por ejemplo, al activarlo o desactivarlo), empiezan mientras un script de ejecución sigue abierto (falta su </script>): sus acciones se escribieron en la línea "1=On" del truco, como si se ejecutaran mientras está activado.
    }
finding-script_start_in_run_script-example = línea { $line }, en el script de la línea { $earlier_line }
finding-script_start_in_run_script-advice = Cierra el script de ejecución con </script> antes de que empiece el otro script.
finding-run_script_start_in_run_script = { $count ->
        [one] { $count } script de ejecución empieza mientras el script de ejecución anterior aún tiene abierta su línea "1=On" (falta su </script>): su propio "1=On," se escribió al final de esa línea, y el registro del truco queda roto.
        [many] { $count } de scripts de ejecución empiezan mientras el script de ejecución anterior aún tiene abierta su línea "1=On" (falta su </script>): el "1=On," de cada uno se escribió al final de esa línea, y el registro del truco queda roto.
       *[other] { $count } scripts de ejecución empiezan mientras el script de ejecución anterior aún tiene abierta su línea "1=On" (falta su </script>): el "1=On," de cada uno se escribió al final de esa línea, y el registro del truco queda roto.
    }
finding-run_script_start_in_run_script-example = línea { $line }, con el script de ejecución de la línea { $earlier_line } aún abierto
finding-run_script_start_in_run_script-advice = Añade el </script> que falta antes de que empiece el siguiente script de ejecución.
finding-run_script_open_at_end = { $count ->
        [one] { $count } sección termina mientras la línea "1=On" de un script de ejecución sigue abierta (falta su </script>): la última línea de su archivo de trucos no tiene salto de línea, y puede que Pelagon no lea su último truco.
        [many] { $count } de secciones terminan mientras la línea "1=On" de un script de ejecución sigue abierta (falta su </script>): en el archivo de trucos de cada una, la última línea no tiene salto de línea, y puede que Pelagon no lea su último truco.
       *[other] { $count } secciones terminan mientras la línea "1=On" de un script de ejecución sigue abierta (falta su </script>): en el archivo de trucos de cada una, la última línea no tiene salto de línea, y puede que Pelagon no lea su último truco.
    }
finding-run_script_open_at_end-example = línea { $line }, con el script de ejecución de la línea { $earlier_line } aún abierto
finding-run_script_open_at_end-advice = Añade el </script> que falta donde termina el script de ejecución.
finding-cheat_number_skipped = { $count ->
        [one] En el archivo de trucos, la numeración se salta un número en { $count } registro de truco, porque un </cheat> anterior no cerró ningún truco (un truco cerrado dos veces, o un </cheat> antes del primer truco de la sección).
        [many] En el archivo de trucos, la numeración se salta un número en { $count } de registros de trucos, porque un </cheat> anterior a cada uno no cerró ningún truco (un truco cerrado dos veces, o un </cheat> antes del primer truco de la sección).
       *[other] En el archivo de trucos, la numeración se salta un número en { $count } registros de trucos, porque un </cheat> anterior a cada uno no cerró ningún truco (un truco cerrado dos veces, o un </cheat> antes del primer truco de la sección).
    }
finding-cheat_number_skipped-example = línea { $line }, tras el </cheat> que sobra en la línea { $earlier_line }
finding-cheat_number_skipped-advice = Quita el </cheat> que sobra.
finding-run_script_outside_cheat = { $count ->
        [one] { $count } acción de un script de ejecución que no empezó dentro de su truco escribió su dirección y su valor (el script empezó en un truco anterior y nunca se cerró con </script>, o está fuera de cualquier truco): esa dirección y ese valor fueron a parar al registro de un truco al que el script no pertenece, o antes del primer registro del archivo de trucos.
        [many] { $count } de acciones de un script de ejecución que no empezó dentro de su truco escribieron su dirección y su valor (el script empezó en un truco anterior y nunca se cerró con </script>, o está fuera de cualquier truco): esas direcciones y esos valores fueron a parar al registro de un truco al que el script no pertenece, o antes del primer registro del archivo de trucos.
       *[other] { $count } acciones de un script de ejecución que no empezó dentro de su truco escribieron su dirección y su valor (el script empezó en un truco anterior y nunca se cerró con </script>, o está fuera de cualquier truco): esas direcciones y esos valores fueron a parar al registro de un truco al que el script no pertenece, o antes del primer registro del archivo de trucos.
    }
finding-run_script_outside_cheat-example = { $cheat_line ->
        [0] línea { $line }, en el script de ejecución de la línea { $earlier_line }, antes del primer registro
       *[other] línea { $line }, en el script de ejecución de la línea { $earlier_line }, dentro del registro del truco de la línea { $cheat_line }
    }
finding-run_script_outside_cheat-advice = Cierra cada script de ejecución con </script> dentro de su propio truco.
finding-section_name_not_on_windows = { $count ->
        [one] { $count } nombre de sección no puede ser un nombre de archivo en Windows (un nombre de dispositivo como CON, NUL, COM1 o LPT1, también con extensión, o un nombre que contenga alguno de los caracteres < > : " |⁠ ? * o un carácter de control): su archivo de trucos se crea aquí, pero Windows lo rechazará, también al descomprimir.
        [many] { $count } de nombres de sección no pueden ser nombres de archivo en Windows (un nombre de dispositivo como CON, NUL, COM1 o LPT1, también con extensión, o un nombre que contenga alguno de los caracteres < > : " |⁠ ? * o un carácter de control): sus archivos de trucos se crean aquí, pero Windows los rechazará, también al descomprimir.
       *[other] { $count } nombres de sección no pueden ser nombres de archivo en Windows (un nombre de dispositivo como CON, NUL, COM1 o LPT1, también con extensión, o un nombre que contenga alguno de los caracteres < > : " |⁠ ? * o un carácter de control): sus archivos de trucos se crean aquí, pero Windows los rechazará, también al descomprimir.
    }
finding-section_name_not_on_windows-advice = Antes de compartir los archivos o descomprimirlos en Windows, cambia el nombre de la sección en el archivo XML, en su línea.
finding-section_name_case_twin = { $count ->
        [one] { $count } nombre de sección solo se distingue del de una sección anterior en mayúsculas y minúsculas: aquí tiene su propio archivo de trucos, pero en Windows los dos nombres corresponden al mismo archivo, y el posterior reemplaza al anterior.
        [many] { $count } de nombres de sección solo se distinguen del de una sección anterior en mayúsculas y minúsculas: aquí cada uno tiene su propio archivo de trucos, pero en Windows los dos nombres corresponden al mismo archivo, y el posterior reemplaza al anterior.
       *[other] { $count } nombres de sección solo se distinguen del de una sección anterior en mayúsculas y minúsculas: aquí cada uno tiene su propio archivo de trucos, pero en Windows los dos nombres corresponden al mismo archivo, y el posterior reemplaza al anterior.
    }
finding-section_name_case_twin-example = línea { $line }, igual que la línea { $earlier_line } salvo en mayúsculas y minúsculas
finding-section_name_case_twin-advice = Cambia el nombre de una de las dos secciones en el archivo XML.
finding-action_outside_run_script = { $count ->
        [one] Se omitió { $count } acción que no se ejecuta mientras el truco está activado, sino en otro momento (por ejemplo, al activarlo o desactivarlo)
        [many] Se omitieron { $count } de acciones que no se ejecutan mientras el truco está activado, sino en otro momento (por ejemplo, al activarlo o desactivarlo)
       *[other] Se omitieron { $count } acciones que no se ejecutan mientras el truco está activado, sino en otro momento (por ejemplo, al activarlo o desactivarlo)
    }, como siempre ocurre con esas acciones: Pelagon solo conserva lo que un truco escribe mientras está activado.
finding-names_unchecked = Este archivo tiene tantas secciones que se agotó la memoria para sus nombres: en las posteriores no se comprobó si repetían el nombre de una sección anterior, así que puede que un archivo haya reemplazado a otro sin que aquí se indique.
examples-first = Por ejemplo, { $where }
examples-next = ; { $where }
examples-end = .

## Why a section's cheat file could not be made, by the converter's name for each cause

cause-name_holds_slash = el nombre de la sección contiene una barra «/», que llevaría fuera de la carpeta Cheats
cause-name_holds_backslash = el nombre de la sección contiene una barra invertida «\», que llevaría fuera de la carpeta Cheats
cause-name_holds_nul = el nombre de la sección contiene un byte NUL, que termina un nombre de archivo
cause-name_special_on_windows = el nombre de la sección es uno de los que Windows reserva para un dispositivo, o contiene «:»
cause-cheats_not_a_folder = hay un archivo llamado Cheats donde debería estar la carpeta
cause-folder_in_the_way = hay una carpeta con el nombre del archivo donde debería estar el archivo
cause-device_in_the_way = el sistema indica que donde debería estar el archivo hay un dispositivo, no un archivo
cause-permission_denied = el sistema denegó el permiso para escribir el archivo
cause-name_too_long = el nombre de la sección es más largo de lo que puede ser un nombre de archivo
cause-name_not_taken = el nombre de la sección contiene un carácter que no puede aparecer en un nombre de archivo
cause-disk_full = el disco está lleno
cause-other = no se pudo crear el archivo

## What ended a file's conversion, by the converter's name for each outcome

outcome-converting = sin terminar
outcome-converted = convertido
outcome-input_not_read = no se pudo leer el archivo hasta el final
outcome-section_not_created = no se pudo crear el archivo de trucos de una sección
outcome-output_not_written = no se pudo escribir completo un archivo de trucos
outcome-input_not_opened = no se pudo abrir el archivo
cause-input_not_read = No se pudo leer el archivo hasta el final: puede que se haya movido, cambiado de nombre o modificado desde que se eligió. Vuelve a elegirlo.
cause-input_not_opened = No se pudo abrir el archivo: puede que se haya movido, cambiado de nombre o eliminado desde que se eligió. Vuelve a elegirlo.
cause-on-line = La causa: en la línea { $line }, { $cause }.
cause-name-needs-change = Elegir otra carpeta no lo solucionará: hay que cambiar el nombre de la sección en el archivo XML.
program-note-name = El programa de línea de comandos, cuyo mensaje aparece abajo, da el mismo consejo para cada archivo de trucos que no puede crear, sea cual sea la causa: en este caso, como se explica arriba, elegir otra carpeta no lo solucionará.

## Each file's state: in its heading, in the top line's counts, in its numbers

state-counted-ended_early = { $count ->
        [one] { $count } terminado antes de tiempo
       *[other] { $count } terminados antes de tiempo
    }
state-counted-stopped = { $count ->
        [one] { $count } detenido
       *[other] { $count } detenidos
    }
state-counted-nothing_made = { $count } sin nada creado
state-counted-nothing_kept = { $count } sin nada conservado
state-counted-part_kept = { $count } con trucos omitidos
state-counted-cheats_do_nothing = { $count } con trucos que no hacen nada
state-counted-ready = { $count ->
        [one] { $count } listo
       *[other] { $count } listos
    }
state-counted-not_converted = { $count } sin convertir
state-count = { $count ->
        [one] { $count } archivo
        [many] { $count } de archivos
       *[other] { $count } archivos
    }: { $states }.
state-ready = Listo
state-stopped-by-stop = Detenido: se pulsó Detener durante su conversión
state-ended_early = Terminado antes de tiempo: { $outcome }
state-ended_early-failed = Terminado antes de tiempo: la conversión falló
state-nothing_made = No se creó nada: { $why }
state-nothing_kept = { $files ->
        [one] No se conservó nada: un archivo posterior reemplazó su archivo de trucos
        [many] No se conservó nada: archivos posteriores reemplazaron sus { $files } de archivos de trucos
       *[other] No se conservó nada: archivos posteriores reemplazaron sus { $files } archivos de trucos
    }
state-part_kept = Conservado en parte: { $why }
state-cheats_do_nothing = Creado, pero { $what }
state-not_converted = Sin convertir: se pulsó Detener antes de que le llegara el turno
nothing-made-not-read = no se leyó nada
nothing-made-web-page = es una página web, no un archivo de trucos
nothing-made-empty = el archivo está vacío
nothing-made-end-mark = empieza con un byte 0x1A (Ctrl-Z, una marca de fin de archivo), que le pone fin
nothing-made-byte-order-mark = su separador de sección está oculto detrás de una marca de orden de bytes
nothing-made-cheats-without-section = { $cheats ->
        [one] su truco no está en ninguna sección
        [many] sus { $cheats } de trucos no están en ninguna sección
       *[other] sus { $cheats } trucos no están en ninguna sección
    }
nothing-made-no-section = no contiene ninguna sección de trucos
part-kept-lost = { $lost } de sus { $read ->
        [one] { $read } truco
        [many] { $read } de trucos
       *[other] { $read } trucos
    } { $lost ->
        [one] no está
       *[other] no están
    } en el resultado
part-kept-all-lost = { $read ->
        [one] su truco no está en el resultado
        [many] sus { $read } de trucos no están en el resultado
       *[other] sus { $read } trucos no están en el resultado
    }
part-kept-replaced = un archivo posterior reemplazó { $replaced } de sus { $files ->
        [one] { $files } archivo de trucos
        [many] { $files } de archivos de trucos
       *[other] { $files } archivos de trucos
    }
do-nothing-no-cheat = sin ningún truco
do-nothing-all = { $cheats ->
        [one] su truco no hace nada en Pelagon
        [many] sus { $cheats } de trucos no hacen nada en Pelagon
       *[other] sus { $cheats } trucos no hacen nada en Pelagon
    }
do-nothing-some = { $idle } de { $cheats ->
        [one] { $cheats } truco
        [many] { $cheats } de trucos
       *[other] { $cheats } trucos
    } { $idle ->
        [one] no hace
       *[other] no hacen
    } nada en Pelagon
counts-read-before-stop = { $lines ->
        [one] { $lines } línea leída
        [many] { $lines } de líneas leídas
       *[other] { $lines } líneas leídas
    } antes de pulsar Detener: { $sections ->
        [one] { $sections } sección
        [many] { $sections } de secciones
       *[other] { $sections } secciones
    }, { $cheats ->
        [one] { $cheats } truco
        [many] { $cheats } de trucos
       *[other] { $cheats } trucos
    }
counts-stopped = { $lines ->
        [one] { $lines } línea leída
        [many] { $lines } de líneas leídas
       *[other] { $lines } líneas leídas
    } hasta que la conversión terminó antes de tiempo; { $files ->
        [one] { $files } archivo de trucos conservado
        [many] { $files } de archivos de trucos conservados
       *[other] { $files } archivos de trucos conservados
    }
counts-lines = { $lines ->
        [one] { $lines } línea
        [many] { $lines } de líneas
       *[other] { $lines } líneas
    }
counts-made = { $files ->
        [one] { $files } archivo de trucos
        [many] { $files } de archivos de trucos
       *[other] { $files } archivos de trucos
    }, { $cheats ->
        [one] { $cheats } truco
        [many] { $cheats } de trucos
       *[other] { $cheats } trucos
    }
counts-kept = { $files ->
        [one] { $files } archivo de trucos
        [many] { $files } de archivos de trucos
       *[other] { $files } archivos de trucos
    } y { $cheats ->
        [one] { $cheats } truco conservados
        [many] { $cheats } de trucos conservados
       *[other] { $cheats } trucos conservados
    }
stopped-unfinished = Su archivo de trucos { $name }, el de la sección de la línea { $line }, no se terminó y no está en el resultado.
stopped-completed = { $files ->
        [one] Se conserva el archivo de trucos que completó antes de que se pulsara Detener.
        [many] Se conservan los { $files } de archivos de trucos que completó antes de que se pulsara Detener.
       *[other] Se conservan los { $files } archivos de trucos que completó antes de que se pulsara Detener.
    }
stopped-advice = Para tenerlo completo, vuelve a convertirlo entero, en este mismo resultado, con el botón de arriba.
cheat-file-cheats = { $cheats ->
        [one] { $cheats } truco
        [many] { $cheats } de trucos
       *[other] { $cheats } trucos
    }

## What only the batch knows: files of two inputs with one name

replaced-by-later = { $replaced ->
        [one] { $all ->
            [yes] Su archivo de trucos fue reemplazado
           *[no] { $replaced } de sus { $files ->
                [many] { $files } de archivos de trucos
               *[other] { $files } archivos de trucos
            } fue reemplazado
        }
        [many] { $all ->
            [yes] Sus { $replaced } de archivos de trucos fueron reemplazados
           *[no] { $replaced } de sus { $files ->
                [many] { $files } de archivos de trucos
               *[other] { $files } archivos de trucos
            } fueron reemplazados
        }
       *[other] { $all ->
            [yes] Sus { $replaced } archivos de trucos fueron reemplazados
           *[no] { $replaced } de sus { $files ->
                [many] { $files } de archivos de trucos
               *[other] { $files } archivos de trucos
            } fueron reemplazados
        }
    } por un archivo posterior de este lote que tiene una sección con el mismo nombre, así que sus trucos no están en el resultado.
replaced-by-later-advice = Cambia el nombre de una de las dos secciones en su archivo XML, o convierte los archivos por separado, cada uno en su propio resultado.
replaced-by-later-example = { $name } de la línea { $line }, reemplazado por { $by_file }, línea { $by_line }
replaced-earlier = { $count ->
        [one] { $count } sección creó un archivo de trucos con el mismo nombre que uno creado por un archivo anterior de este lote, y lo reemplazó.
        [many] { $count } de secciones crearon archivos de trucos con el mismo nombre que otros creados por archivos anteriores de este lote, y los reemplazaron.
       *[other] { $count } secciones crearon archivos de trucos con el mismo nombre que otros creados por archivos anteriores de este lote, y los reemplazaron.
    }
replaced-earlier-example = la línea { $line } ({ $name }) reemplazó el archivo de trucos de { $of_file }, línea { $of_line }

## Cheat files that Windows will not take as they are, in the zip or a folder

windows-heading = Antes de descomprimir en Windows
windows-intro = Windows no acepta estos archivos de trucos tal como están, ni al guardarlos en una carpeta ni al descomprimir el zip. La página los conserva tal como los crea el programa de línea de comandos, para que sus nombres se corrijan donde se originan: en el archivo XML.
windows-refused-reserved_character = { $name } (línea { $line } de { $input }): Windows no admite { $part } en un nombre de archivo. Cambia el nombre de esa sección, en la línea { $line }, y vuelve a convertir el archivo.
windows-refused-control_character = { $name } (línea { $line } de { $input }): el nombre contiene un carácter de control, que Windows no admite en un nombre de archivo. Cambia el nombre de esa sección, en la línea { $line }, y vuelve a convertir el archivo.
windows-refused-device_name = { $name } (línea { $line } de { $input }): Windows reserva el nombre { $part } para un dispositivo, también con extensión, y no crea ningún archivo con ese nombre. Cambia el nombre de esa sección, en la línea { $line }, y vuelve a convertir el archivo.
windows-twin = { $name } (línea { $line } de { $input }) y { $other } (línea { $other_line } de { $other_input }) solo se distinguen en mayúsculas y minúsculas: en Windows son un mismo archivo, y el que se descomprime después reemplaza al otro. Cambia el nombre de una de las dos secciones y vuelve a convertir su archivo.
windows-more = { $count ->
        [one] En la lista de archivos de trucos de abajo está marcado { $count } archivo de trucos más de este tipo.
        [many] En la lista de archivos de trucos de abajo están marcados { $count } de archivos de trucos más de este tipo.
       *[other] En la lista de archivos de trucos de abajo están marcados { $count } archivos de trucos más de este tipo.
    }
windows-counted = { $count ->
        [one] { $count } archivo de trucos no se podrá descomprimir en Windows tal como está: consulta «Antes de descomprimir en Windows» más abajo.
        [many] { $count } de archivos de trucos no se podrán descomprimir en Windows tal como están: consulta «Antes de descomprimir en Windows» más abajo.
       *[other] { $count } archivos de trucos no se podrán descomprimir en Windows tal como están: consulta «Antes de descomprimir en Windows» más abajo.
    }
windows-mark-refused = Windows rechaza este nombre
windows-mark-twin = en Windows es el mismo archivo que { $other }

## The top line of a result

kept-cheats = { $files ->
        [one] { $files } archivo de trucos
        [many] { $files } de archivos de trucos
       *[other] { $files } archivos de trucos
    }, { $cheats ->
        [one] { $cheats } truco
        [many] { $cheats } de trucos
       *[other] { $cheats } trucos
    }.
kept-cheats-idle = { $files ->
        [one] { $files } archivo de trucos
        [many] { $files } de archivos de trucos
       *[other] { $files } archivos de trucos
    }, { $cheats ->
        [one] { $cheats } truco
        [many] { $cheats } de trucos
       *[other] { $cheats } trucos
    } ({ $idle ->
        [one] { $idle } de ellos no hará nada en Pelagon
       *[other] { $idle } de ellos no harán nada en Pelagon
    }).
one-file-heading = { $heading }.
one-file-stopped-none = No se completó ningún archivo de trucos antes de eso.
one-file-stopped-kept = { $files ->
        [one] El archivo de trucos completado antes de eso está listo.
        [many] Los { $files } de archivos de trucos completados antes de eso están listos.
       *[other] Los { $files } archivos de trucos completados antes de eso están listos.
    }
ready = Listo: { $cheats }
one-file-made-idle = { $files ->
        [one] Se creó { $files } archivo de trucos
        [many] Se crearon { $files } de archivos de trucos
       *[other] Se crearon { $files } archivos de trucos
    }, pero { $what }.
one-file-made-empty = { $files ->
        [one] Se creó { $files } archivo de trucos, pero no contiene ningún truco.
        [many] Se crearon { $files } de archivos de trucos, pero ninguno de ellos contiene trucos.
       *[other] Se crearon { $files } archivos de trucos, pero ninguno de ellos contiene trucos.
    }
ended-early-at = La conversión de { $name } terminó antes de tiempo, en la línea { $line }: { $why }.
ended-early-unread = La conversión de { $name } terminó antes de tiempo: { $outcome }.
ended-early-unreached = { $sections ->
        [one] Nunca se llegó a la sección que viene después de esa línea: no se creó ningún archivo de trucos para ella.
        [many] Nunca se llegó a las { $sections } de secciones que vienen después de esa línea: no se creó ningún archivo de trucos para ellas.
       *[other] Nunca se llegó a las { $sections } secciones que vienen después de esa línea: no se creó ningún archivo de trucos para ellas.
    }
ended-early-rename = Cambia el nombre de esa sección en la línea { $line } del archivo y vuelve a convertir el archivo.
ended-early-again = Corrige eso y vuelve a convertir el archivo.
ended-early-more = { $count ->
        [one] La conversión de otro archivo también terminó antes de tiempo: consulta más abajo.
        [many] La conversión de otros { $count } de archivos también terminó antes de tiempo: consulta más abajo.
       *[other] La conversión de otros { $count } archivos también terminó antes de tiempo: consulta más abajo.
    }
stopped-while-converting = Se detuvo durante la conversión de { $name }.
stopped-while-converting-of = Se detuvo durante la conversión de { $name } (archivo { $number } de { $count }).
stopped-none-kept = No se completó ningún archivo de trucos antes de que se pulsara Detener.
stopped-kept = { $files ->
        [one] Se conserva el archivo de trucos completado antes de que se pulsara Detener.
        [many] Se conservan los { $files } de archivos de trucos completados antes de que se pulsara Detener.
       *[other] Se conservan los { $files } archivos de trucos completados antes de que se pulsara Detener.
    }
see-below = Más abajo se indica lo que conviene revisar.
nothing-needs-look = No hay nada que revisar.
files-need-look = { $count ->
        [one] Conviene revisar { $count } archivo: { $names }.
        [many] Conviene revisar { $count } de archivos: { $names }.
       *[other] Conviene revisar { $count } archivos: { $names }.
    }
zip-not-offered = No se ofrece Cheats.zip: un zip normal admite como máximo { $files } archivos y { $gibibytes } GiB. Descarga los archivos por separado.
result-for-one = Corresponde a { $name }.
result-for-many = Corresponde a { $count ->
        [one] { $count } archivo
        [many] { $count } de archivos
       *[other] { $count } archivos
    }: { $names }.
next-step-folder = Pelagon lee sus archivos de trucos de una carpeta llamada Cheats que está dentro de su propia carpeta.
next-step-folder-example = Pelagon lee sus archivos de trucos de una carpeta llamada Cheats que está dentro de su propia carpeta: por ejemplo, { $example }.
next-step-zip = Cheats.zip contiene esa carpeta: descomprímelo en la carpeta de Pelagon (la que contiene Cheats, o la contendrá), y sus archivos se sumarán a los que ya haya allí. No lo descomprimas dentro de la propia carpeta Cheats: eso crearía { $nested }, que Pelagon no lee.
next-step-save = «Guardar en una carpeta…» te pide la carpeta de Pelagon, o la propia carpeta Cheats, y guarda los archivos en su carpeta Cheats.
next-step-save-or-download = «Guardar en una carpeta…» te pide la carpeta de Pelagon, o la propia carpeta Cheats, y guarda los archivos en su carpeta Cheats; también puedes descargar los archivos uno a uno más abajo.

## What a choice of files left out

folder-without-xml = La carpeta no contiene ningún archivo .xml; no se convirtió nada.
folder-without-xml-others = La carpeta no contiene ningún archivo .xml ({ $count ->
        [one] se omitió { $count } archivo de otro tipo
        [many] se omitieron { $count } de archivos de otro tipo
       *[other] se omitieron { $count } archivos de otro tipo
    }: { $names }); no se convirtió nada.
folder-skipped = { $count ->
        [one] Se omitió { $count } archivo que no es .xml: { $names }.
        [many] Se omitieron { $count } de archivos que no son .xml: { $names }.
       *[other] Se omitieron { $count } archivos que no son .xml: { $names }.
    }

## The status line, and what the page says while it converts

status-loading = Cargando el conversor…
status-ready = Listo: elige archivos de trucos.
status-converting-one = Convirtiendo { $name }…
status-converting = Convirtiendo { $count ->
        [one] { $count } archivo
        [many] { $count } de archivos
       *[other] { $count } archivos
    }…
status-converting-rest = { $count ->
        [one] Convirtiendo { $name }…
        [many] Convirtiendo los { $count } de archivos a partir de { $name }…
       *[other] Convirtiendo los { $count } archivos a partir de { $name }…
    }
status-nothing-to-convert = No hay nada que convertir: elige o suelta archivos de trucos (.xml), o una carpeta que los contenga.
status-unsupported-workers = Esta página necesita un navegador con WebAssembly y Web Workers (una versión actual de Chromium, Firefox o Edge, o Safari 16.4 o posterior). El programa de línea de comandos mess2pelagon convierte los mismos archivos sin necesidad de navegador.
status-unsupported-simd = Esta página necesita un navegador con WebAssembly SIMD (una versión actual de Chromium, Firefox o Edge, o Safari 16.4 o posterior). El programa de línea de comandos mess2pelagon convierte los mismos archivos sin necesidad de navegador.
status-drop-unreadable = No se pudo leer lo que se soltó ({ $error }). En su lugar, puedes elegir una carpeta con «Elegir una carpeta…».
status-not-loaded = No se pudo cargar el conversor: { $error }
status-converter-stopped = El conversor se detuvo: { $error }
status-converter-stopped-unknown = El conversor se detuvo: hubo un error en su proceso en segundo plano
reading-one = Leyendo { $name }
reading-of = Leyendo { $name } ({ $number } de { $count })
read-of = { $read } de { $total }
read-so-far = { $read } leídos
convert-not-converted = { $count ->
        [one] Convertir el archivo que quedó sin convertir
        [many] Convertir los { $count } de archivos que quedaron sin convertir
       *[other] Convertir los { $count } archivos que quedaron sin convertir
    }
convert-again = Volver a convertir { $name }, entero
convert-again-and-rest = { $count ->
        [one] Volver a convertir { $name }, entero, y el archivo que quedó sin convertir
        [many] Volver a convertir { $name }, entero, y los { $count } de archivos que quedaron sin convertir
       *[other] Volver a convertir { $name }, entero, y los { $count } archivos que quedaron sin convertir
    }

## The result's lists and the file shown

size-bytes = { $bytes ->
        [one] { $bytes } byte
        [many] { $bytes } de bytes
       *[other] { $bytes } bytes
    }
size-kilobytes = { NUMBER($size, minimumFractionDigits: 1, maximumFractionDigits: 1) } kB
size-megabytes = { NUMBER($size, minimumFractionDigits: 1, maximumFractionDigits: 1) } MB
size-gigabytes = { NUMBER($size, minimumFractionDigits: 1, maximumFractionDigits: 1) } GB
page-one = Archivo { $number } de { $count }
page-range = Archivos { $first }–{ $last } de { $count }
batch-heading = Lo que contenía cada archivo ({ $count ->
        [one] { $count } archivo
        [many] { $count } de archivos
       *[other] { $count } archivos
    })
batch-heading-stopped = Lo que contenía cada archivo ({ $count ->
        [one] { $count } archivo
        [many] { $count } de archivos
       *[other] { $count } archivos
    }; { $stopped ->
        [one] { $stopped } detenido antes del final, que aparece primero
       *[other] { $stopped } detenidos antes del final, que aparecen primero
    })
batch-heading-not-converted = Lo que contenía cada archivo ({ $count ->
        [one] { $count } archivo
        [many] { $count } de archivos
       *[other] { $count } archivos
    }; { $not_converted } sin convertir)
batch-heading-stopped-not-converted = Lo que contenía cada archivo ({ $count ->
        [one] { $count } archivo
        [many] { $count } de archivos
       *[other] { $count } archivos
    }; { $stopped ->
        [one] { $stopped } detenido antes del final, que aparece primero
       *[other] { $stopped } detenidos antes del final, que aparecen primero
    }; { $not_converted } sin convertir)
files-heading = Archivos de trucos creados ({ $count }): elige uno para verlo
needs-look = Conviene revisarlo.
nothing-in-it-needs-look = No hay nada en él que revisar.
program-says = Lo que dice el programa de línea de comandos (código de salida { $status })
download = descargar
download-file = Descargar { $name }
file-entry-counts = ({ $cheats })
file-entry-counts-size = ({ $cheats }, { $size })
viewer-size-part = { $size }; se muestran los primeros { $shown }. Descarga el archivo para ver el resto.

## Saving into a folder

saving-no-folder = No se eligió ninguna carpeta; no se guardó nada.
saving-folder-not-opened = No se pudo abrir la carpeta ({ $error }); no se guardó nada.
saving-looking = Examinando { $where }…
saving-would-replace = { $count ->
        [one] { $count } archivo ya está en { $where } y se reemplazaría:
        [many] { $count } de archivos ya están en { $where } y se reemplazarían:
       *[other] { $count } archivos ya están en { $where } y se reemplazarían:
    }
saving-nothing-replaced = No se guardó nada: no se reemplazó ningún archivo.
saving-one-of = Guardando { $number } de { $count } en { $where }…
saving-saved = { $count ->
        [one] Se guardó { $count } archivo
        [many] Se guardaron { $count } de archivos
       *[other] Se guardaron { $count } archivos
    } en { $where }.
saving-saved-some = { $saved } de { $count ->
        [one] { $count } archivo
        [many] { $count } de archivos
       *[other] { $count } archivos
    } { $saved ->
        [one] se guardó
       *[other] se guardaron
    } en { $where }; { $failed ->
        [one] { $failed } archivo no se guardó:
        [many] { $failed } de archivos no se guardaron:
       *[other] { $failed } archivos no se guardaron:
    }
saving-not-saved = { $name }: no se guardó ({ $error })
saving-cheats-not-made = No se pudo crear la carpeta Cheats en { $folder } ({ $error }); no se guardó nada.
saving-cheats-not-made-unnamed = No se pudo crear la carpeta Cheats en la carpeta elegida ({ $error }); no se guardó nada.
