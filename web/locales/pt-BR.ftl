# The page's words in Brazilian Portuguese, translated from en.ftl. Terms:
# cheat (um cheat, os cheats), arquivo de cheats (a .dat made), arquivo (an
# XML file chosen), seção, separador de seção, ação, script de execução
# (run script), lote (batch), linha de cima (the top line), Parar (Stop),
# encerrar-se antes da hora (end early), precisar de atenção (needs a
# look), arrastar (dropping files on the page), marca de ordem de bytes
# (BOM). Register: você. Quotation marks “…”; a number and its word are
# joined by a no-break space (U+00A0). Portuguese puts 0 in [one], so
# counts that may be zero have a [0] variant; "many" is the plural of
# 1.000.000, which takes "de" before its noun.

## The page itself

page-title = mess2pelagon: cheats XML do MESS para arquivos de cheats do Pelagon
page-heading = Cheats XML do MESS para arquivos de cheats do Pelagon
page-intro = Escolha arquivos de cheats no formato XML do emulador MESS. Eles são convertidos nos arquivos de cheats { $dat } que o Pelagon lê, um por seção, prontos para baixar como { $zip } ou, se o navegador permitir, para salvar direto na pasta do Pelagon.
page-privacy = Seus arquivos nunca saem deste computador: a conversão acontece dentro desta página, com o mesmo conversor do programa de linha de comando { $program }. Nada é enviado, e a página funciona mesmo sem conexão.
language-label = Idioma
choose-files = Escolher arquivos…
choose-folder = Escolher uma pasta…
drop-hint = Arquivos de cheats no formato XML do MESS ({ $xml }), ou uma pasta que os contenha; você também pode arrastá-los e soltá-los em qualquer ponto desta página. Vários arquivos são convertidos na ordem da lista, para uma única pasta { $cheats }.
choice-replaces = Uma nova escolha substitui o resultado abaixo.
stop = Parar
drop-refused = Os arquivos arrastados não foram aceitos: há uma conversão em andamento. Arraste-os de novo quando ela terminar, ou clique em Parar antes.
result-title = Resultado
download-zip = Baixar Cheats.zip
save-into-folder = Salvar em uma pasta…
saving-title = Salvando em uma pasta
save-replace = Substituir
save-cancel = Cancelar
previous-page = Página anterior
next-page = Próxima página
viewer-close = Fechar
page-footer = Nomes e descrições são copiados exatamente como estão no arquivo XML: os arquivos gerados são idênticos aos que o programa de linha de comando { $program } gera a partir dele.

## Numbers and lists

names-and-more = { $names } e mais { $more }
line = linha { $line }
quoted-name = “{ $name }”

## What the account of a file found, by the converter's name for each kind

cheat-names = (a começar por { $names })
place-for-cheats-advice = Adicione uma linha como <cheat desc="-= Nome do jogo =-"/> acima do primeiro cheat: ela dá o nome do arquivo de cheats em que eles vão ficar.
finding-action_without_pair = { $actions ->
        [one] A única ação executada enquanto um cheat está ativado não indicou endereço nem valor e foi deixada de fora.
        [many] Das { $actions } de ações executadas enquanto um cheat está ativado, { $count ->
            [one] { $count } não indicou endereço nem valor e foi deixada de fora.
           *[other] { $count } não indicaram endereço nem valor e foram deixadas de fora.
        }
       *[other] Das { $actions } ações executadas enquanto um cheat está ativado, { $count ->
            [one] { $count } não indicou endereço nem valor e foi deixada de fora.
           *[other] { $count } não indicaram endereço nem valor e foram deixadas de fora.
        }
    }
finding-action_without_pair-advice = Essas ações indicam o endereço na forma maincpu.pb@ADDRESS=VALUE, que os arquivos de cheats do Pelagon não comportam: uma ação é convertida quando o endereço e o valor vêm depois dos primeiros { $skipped } caracteres, como em { $example }.
finding-action_without_pair-advice-skipped = Se o endereço de uma ação estiver dentro dos primeiros { $skipped } caracteres depois de <action>, que não são lidos, mova-o para depois deles, como em { $example }.
finding-number_past_window = { $count ->
        [one] { $count } ação indica um endereço e um valor, mas o cheat não os escreve como a linha diz
        [many] { $count } de ações indicam um endereço e um valor, mas o cheat não os escreve como as linhas dizem
       *[other] { $count } ações indicam um endereço e um valor, mas o cheat não os escreve como as linhas dizem
    }: um número passa dos { $window } caracteres que são lidos, ou um valor fica cortado no meio do "0x" ou vem com sinal.
finding-number_past_window-advice = Cabem um endereço de até 6 dígitos, o "=" e um valor de até 2 dígitos.
finding-cheat_line_before_section-cheats = { $count ->
        [one] { $count } cheat vem antes da primeira seção e não foi gravado: ainda não há nenhum arquivo de cheats aberto para ele{ $names }.
        [many] { $count } de cheats vêm antes da primeira seção e não foram gravados: ainda não há nenhum arquivo de cheats aberto para eles{ $names }.
       *[other] { $count } cheats vêm antes da primeira seção e não foram gravados: ainda não há nenhum arquivo de cheats aberto para eles{ $names }.
    }
finding-cheat_line_before_section = { $count ->
        [one] { $count } linha de script ou de ação vem antes da primeira seção e não gravou nada: ainda não há nenhum arquivo de cheats aberto para ela.
        [many] { $count } de linhas de script ou de ação vêm antes da primeira seção e não gravaram nada: ainda não há nenhum arquivo de cheats aberto para elas.
       *[other] { $count } linhas de script ou de ação vêm antes da primeira seção e não gravaram nada: ainda não há nenhum arquivo de cheats aberto para elas.
    }
finding-section_replaced = { $count ->
        [one] { $count } seção tem o nome de uma seção anterior deste arquivo, e o arquivo de cheats dela substituiu o anterior.
        [many] { $count } de seções têm o nome de uma seção anterior deste arquivo, e o arquivo de cheats de cada uma substituiu o anterior.
       *[other] { $count } seções têm o nome de uma seção anterior deste arquivo, e o arquivo de cheats de cada uma substituiu o anterior.
    }
finding-section_replaced-example = a linha { $line } substituiu o arquivo de cheats da linha { $earlier_line }
finding-section_file_not_created = Não foi possível criar o arquivo de cheats de uma seção, e a conversão parou ali.
finding-section_file_not_created-example = linha { $line }: { $cause }
finding-section_name_not_utf8 = { $count ->
        [one] { $count } nome de seção não está em UTF-8: no nome do arquivo correspondente
        [many] { $count } de nomes de seção não estão em UTF-8: nos nomes dos arquivos correspondentes
       *[other] { $count } nomes de seção não estão em UTF-8: nos nomes dos arquivos correspondentes
    }, a página põe { "\uFFFD" } no lugar de cada byte que não consegue ler, enquanto o programa de linha de comando mantém os bytes.
finding-section_name_empty = { $count ->
        [one] { $count } seção tem o nome vazio, então o arquivo de cheats dela
        [many] { $count } de seções têm o nome vazio, então o arquivo de cheats delas
       *[other] { $count } seções têm o nome vazio, então o arquivo de cheats delas
    } se chama ".dat": o Linux e o macOS escondem arquivos assim nas listagens comuns.
finding-section_name_has_control = { $count ->
        [one] { $count } nome de seção contém
        [many] { $count } de nomes de seção contêm
       *[other] { $count } nomes de seção contêm
    } um caractere de controle, que entra tal como está no nome do arquivo: o Windows recusa nomes assim.
finding-input_ended_at_end_mark = O arquivo termina em um byte 0x1A (Ctrl-Z, uma marca de fim de arquivo), como faziam os arquivos de sistemas antigos: { $after ->
        [0] nada vem depois dele.
        [one] o byte que vem depois dele não foi lido.
        [many] os { $after } de bytes que vêm depois dele não foram lidos.
       *[other] os { $after } bytes que vêm depois dele não foram lidos.
    }
finding-line_in_pieces = { $count ->
        [one] { $count } linha tem { $piece } bytes ou mais antes da quebra de linha e foi lida
        [many] { $count } de linhas têm { $piece } bytes ou mais antes da quebra de linha e foram lidas
       *[other] { $count } linhas têm { $piece } bytes ou mais antes da quebra de linha e foram lidas
    } em pedaços de { $piece } bytes, cada pedaço como uma linha separada.
finding-separator_without_terminator = { $count ->
        [one] { $count } separador de seção não tem
        [many] { $count } de separadores de seção não têm
       *[other] { $count } separadores de seção não têm
    } o fechamento " =-"/>": o nome foi lido até as aspas de fechamento, ou até o fim da linha quando não há aspas depois.
finding-cheat_start_without_terminator = { $count ->
        [one] { $count } início de cheat não tem
        [many] { $count } de inícios de cheat não têm
       *[other] { $count } inícios de cheat não têm
    } o fechamento '">': a descrição foi lida até as próximas aspas, ou até o fim da linha quando não há aspas depois.
finding-cheat_without_pair = { $count } de { $cheats ->
        [one] { $cheats } cheat
        [many] { $cheats } de cheats
       *[other] { $cheats } cheats
    } não { $count ->
        [one] gravou endereço nem valor: nenhuma das ações dele os indicou, então ele não faz nada quando ativado no Pelagon.
       *[other] gravaram endereço nem valor: nenhuma das ações deles os indicou, então eles não fazem nada quando ativados no Pelagon.
    }
finding-input_empty = O arquivo está vazio: não há nada nele para converter.
finding-input_empty-advice = Era este mesmo o arquivo que você queria? Escolha de novo o próprio arquivo de cheats (.xml).
finding-no_section = O arquivo não contém cheats: nenhuma linha começa com <cheat desc="-= , que é o que abre uma seção e o arquivo de cheats dela.
finding-no_section-advice = Este é um arquivo de cheats do MESS? Um arquivo assim contém linhas como <cheat desc="-= Nome do jogo =-"/>, cada uma seguida dos cheats daquela seção.
finding-cheats_without_section = O arquivo contém { $cheats ->
        [one] { $cheats } cheat, mas nenhum separador de seção que abra um arquivo de cheats para ele, então ele não foi gravado.
        [many] { $cheats } de cheats, mas nenhum separador de seção que abra um arquivo de cheats para eles, então nenhum foi gravado.
       *[other] { $cheats } cheats, mas nenhum separador de seção que abra um arquivo de cheats para eles, então nenhum foi gravado.
    }
finding-tag_behind_byte_order_mark = { $count ->
        [one] { $count } linha começa com uma marca de ordem de bytes, ou BOM (os bytes EF BB BF que alguns editores põem no início), que esconde a tag que vem depois: a linha foi lida como se não tivesse tag nenhuma.
        [many] { $count } de linhas começam com uma marca de ordem de bytes, ou BOM (os bytes EF BB BF que alguns editores põem no início), que esconde a tag que vem depois: as linhas foram lidas como se não tivessem tag nenhuma.
       *[other] { $count } linhas começam com uma marca de ordem de bytes, ou BOM (os bytes EF BB BF que alguns editores põem no início), que esconde a tag que vem depois: as linhas foram lidas como se não tivessem tag nenhuma.
    }
finding-tag_behind_byte_order_mark-advice = Salve o arquivo como “UTF-8”, e não como “UTF-8 com BOM” (“UTF-8 with BOM”), ou remova a marca; depois, converta-o de novo.
finding-nothing_before_end_mark = O arquivo começa com um byte 0x1A (Ctrl-Z, uma marca de fim de arquivo), que para o conversor encerra o arquivo: nada depois dele foi lido, então nada foi gerado.
finding-nothing_before_end_mark-advice = Era este mesmo o arquivo que você queria? Os cheats dele, se houver algum, estão depois desse byte.
finding-input_is_web_page = Este arquivo é uma página da web (começa com <!DOCTYPE html> ou <html>), não um arquivo de cheats: foi salva a página que mostrava o arquivo de cheats, e não o próprio arquivo.
finding-input_is_web_page-advice = Abra no navegador a versão em texto puro do arquivo de cheats (num site de código, pelo botão “Raw”) e salve essa versão.
finding-cheat_start_before_cheat_end = { $count ->
        [one] { $count } cheat começa antes que o cheat acima dele tenha sido fechado por </cheat>: os dois registros ficam com o mesmo número no arquivo de cheats.
        [many] { $count } de cheats começam antes que o cheat acima de cada um tenha sido fechado por </cheat>: os dois registros ficam com o mesmo número no arquivo de cheats.
       *[other] { $count } cheats começam antes que o cheat acima de cada um tenha sido fechado por </cheat>: os dois registros ficam com o mesmo número no arquivo de cheats.
    }
finding-cheat_start_before_cheat_end-example = linha { $line }, dentro do cheat da linha { $earlier_line }
finding-cheat_start_before_cheat_end-advice = Adicione o </cheat> que falta acima dessa linha.
finding-cheat_start_in_run_script = { $count ->
        [one] { $count } cheat começa enquanto a linha "1=On" do script de execução acima dele ainda está aberta (falta o </script> desse script): o número do cheat é gravado no fim dessa linha, e o registro do cheat de cima fica quebrado.
        [many] { $count } de cheats começam enquanto a linha "1=On" do script de execução acima de cada um ainda está aberta (falta o </script> desse script): o número de cada cheat é gravado no fim dessa linha, e o registro do cheat de cima fica quebrado.
       *[other] { $count } cheats começam enquanto a linha "1=On" do script de execução acima de cada um ainda está aberta (falta o </script> desse script): o número de cada cheat é gravado no fim dessa linha, e o registro do cheat de cima fica quebrado.
    }
finding-cheat_start_in_run_script-example = linha { $line }, com o script de execução da linha { $earlier_line } ainda aberto
finding-cheat_start_in_run_script-advice = Adicione o </script> que falta acima dessa linha.
finding-section_not_reached = { $count ->
        [one] { $count } seção vem depois da linha em que a conversão parou: ela nunca foi alcançada, e nenhum arquivo de cheats foi gerado para ela.
        [many] { $count } de seções vêm depois da linha em que a conversão parou: elas nunca foram alcançadas, e nenhum arquivo de cheats foi gerado para elas.
       *[other] { $count } seções vêm depois da linha em que a conversão parou: elas nunca foram alcançadas, e nenhum arquivo de cheats foi gerado para elas.
    }
finding-section_not_reached-advice = Corrija o que fez a conversão parar e converta o arquivo de novo: assim essas seções também são geradas.
finding-section_name_hidden = { $count ->
        [one] { $count } nome de seção começa com “.”, e o nome do arquivo de cheats dela também
        [many] { $count } de nomes de seção começam com “.”, e os nomes dos arquivos de cheats delas também
       *[other] { $count } nomes de seção começam com “.”, e os nomes dos arquivos de cheats delas também
    } (uma seção chamada “..” gera “...dat”): o Linux e o macOS escondem arquivos assim nas listagens comuns.
finding-script_start_in_run_script = { $count ->
        [one] { $count } script executado fora do período em que o cheat está ativado (por exemplo, quando ele é ativado ou desativado) começa enquanto um script de execução ainda está aberto (falta o </script> dele): as ações dele foram gravadas na linha "1=On" do cheat, como se fossem executadas enquanto o cheat está ativado.
        [many] { $count } de scripts executados fora do período em que o cheat está ativado (por exemplo, quando ele é ativado ou desativado) começam enquanto um script de execução ainda está aberto (falta o </script> dele): as ações deles foram gravadas na linha "1=On" do cheat, como se fossem executadas enquanto o cheat está ativado.
       *[other] { $count } scripts executados fora do período em que o cheat está ativado (por exemplo, quando ele é ativado ou desativado) começam enquanto um script de execução ainda está aberto (falta o </script> dele): as ações deles foram gravadas na linha "1=On" do cheat, como se fossem executadas enquanto o cheat está ativado.
    }
finding-script_start_in_run_script-example = linha { $line }, no script da linha { $earlier_line }
finding-script_start_in_run_script-advice = Feche o script de execução com </script> antes de o outro script começar.
finding-run_script_start_in_run_script = { $count ->
        [one] { $count } script de execução começa enquanto a linha "1=On" do script de execução acima dele ainda está aberta (falta o </script> desse script): o "1=On," do novo script foi gravado no fim dessa linha, e o registro do cheat fica quebrado.
        [many] { $count } de scripts de execução começam enquanto a linha "1=On" do script de execução acima de cada um ainda está aberta (falta o </script> desse script): o "1=On," de cada novo script foi gravado no fim dessa linha, e o registro do cheat fica quebrado.
       *[other] { $count } scripts de execução começam enquanto a linha "1=On" do script de execução acima de cada um ainda está aberta (falta o </script> desse script): o "1=On," de cada novo script foi gravado no fim dessa linha, e o registro do cheat fica quebrado.
    }
finding-run_script_start_in_run_script-example = linha { $line }, com o script de execução da linha { $earlier_line } ainda aberto
finding-run_script_start_in_run_script-advice = Adicione o </script> que falta antes de o script de execução seguinte começar.
finding-run_script_open_at_end = { $count ->
        [one] { $count } seção termina enquanto a linha "1=On" de um script de execução ainda está aberta (falta o </script> dele): a última linha do arquivo de cheats dela fica sem quebra de linha, e o Pelagon pode não ler o último cheat.
        [many] { $count } de seções terminam enquanto a linha "1=On" de um script de execução ainda está aberta (falta o </script> dele): a última linha do arquivo de cheats de cada uma fica sem quebra de linha, e o Pelagon pode não ler o último cheat desse arquivo.
       *[other] { $count } seções terminam enquanto a linha "1=On" de um script de execução ainda está aberta (falta o </script> dele): a última linha do arquivo de cheats de cada uma fica sem quebra de linha, e o Pelagon pode não ler o último cheat desse arquivo.
    }
finding-run_script_open_at_end-example = linha { $line }, com o script de execução da linha { $earlier_line } ainda aberto
finding-run_script_open_at_end-advice = Adicione o </script> que falta onde o script de execução termina.
finding-cheat_number_skipped = { $count ->
        [one] No arquivo de cheats, a numeração pula um número em { $count } registro de cheat, porque um </cheat> acima dele não fechou nenhum cheat (um cheat fechado duas vezes, ou um </cheat> antes do primeiro cheat da seção).
        [many] No arquivo de cheats, a numeração pula um número em { $count } de registros de cheat, porque um </cheat> acima de cada um não fechou nenhum cheat (um cheat fechado duas vezes, ou um </cheat> antes do primeiro cheat da seção).
       *[other] No arquivo de cheats, a numeração pula um número em { $count } registros de cheat, porque um </cheat> acima de cada um não fechou nenhum cheat (um cheat fechado duas vezes, ou um </cheat> antes do primeiro cheat da seção).
    }
finding-cheat_number_skipped-example = linha { $line }, depois do </cheat> a mais da linha { $earlier_line }
finding-cheat_number_skipped-advice = Remova o </cheat> a mais.
finding-run_script_outside_cheat = { $count ->
        [one] { $count } ação de um script de execução que não começou dentro do cheat dela gravou endereço e valor (o script começou num cheat anterior e nunca foi fechado por </script>, ou está fora de qualquer cheat): esse endereço e esse valor foram parar no registro de um cheat ao qual o script não pertence, ou antes do primeiro registro do arquivo de cheats.
        [many] { $count } de ações de um script de execução que não começou dentro do cheat delas gravaram endereço e valor (o script começou num cheat anterior e nunca foi fechado por </script>, ou está fora de qualquer cheat): esses endereços e valores foram parar no registro de um cheat ao qual o script não pertence, ou antes do primeiro registro do arquivo de cheats.
       *[other] { $count } ações de um script de execução que não começou dentro do cheat delas gravaram endereço e valor (o script começou num cheat anterior e nunca foi fechado por </script>, ou está fora de qualquer cheat): esses endereços e valores foram parar no registro de um cheat ao qual o script não pertence, ou antes do primeiro registro do arquivo de cheats.
    }
finding-run_script_outside_cheat-example = { $cheat_line ->
        [0] linha { $line }, no script de execução da linha { $earlier_line }, antes do primeiro registro
       *[other] linha { $line }, no script de execução da linha { $earlier_line }, no registro do cheat da linha { $cheat_line }
    }
finding-run_script_outside_cheat-advice = Feche cada script de execução com </script> dentro do próprio cheat.
finding-section_name_not_on_windows = { $count ->
        [one] { $count } nome de seção não pode ser nome de arquivo no Windows (um nome de dispositivo como CON, NUL, COM1 ou LPT1, também com extensão, ou um nome que contenha um dos caracteres < > : " |⁠ ? * ou um caractere de controle): o arquivo de cheats da seção é gerado aqui, mas o Windows vai recusá-lo, inclusive ao descompactar.
        [many] { $count } de nomes de seção não podem ser nomes de arquivo no Windows (um nome de dispositivo como CON, NUL, COM1 ou LPT1, também com extensão, ou um nome que contenha um dos caracteres < > : " |⁠ ? * ou um caractere de controle): os arquivos de cheats dessas seções são gerados aqui, mas o Windows vai recusá-los, inclusive ao descompactar.
       *[other] { $count } nomes de seção não podem ser nomes de arquivo no Windows (um nome de dispositivo como CON, NUL, COM1 ou LPT1, também com extensão, ou um nome que contenha um dos caracteres < > : " |⁠ ? * ou um caractere de controle): os arquivos de cheats dessas seções são gerados aqui, mas o Windows vai recusá-los, inclusive ao descompactar.
    }
finding-section_name_not_on_windows-advice = Antes de compartilhar os arquivos ou descompactá-los no Windows, renomeie a seção no arquivo XML, na linha dela.
finding-section_name_case_twin = { $count ->
        [one] { $count } nome de seção difere do de uma seção anterior só em maiúsculas e minúsculas: aqui ele gera um arquivo de cheats próprio, mas no Windows os dois nomes correspondem ao mesmo arquivo, e o posterior substitui o anterior.
        [many] { $count } de nomes de seção diferem do de uma seção anterior só em maiúsculas e minúsculas: aqui cada um gera um arquivo de cheats próprio, mas no Windows os dois nomes correspondem ao mesmo arquivo, e o posterior substitui o anterior.
       *[other] { $count } nomes de seção diferem do de uma seção anterior só em maiúsculas e minúsculas: aqui cada um gera um arquivo de cheats próprio, mas no Windows os dois nomes correspondem ao mesmo arquivo, e o posterior substitui o anterior.
    }
finding-section_name_case_twin-example = linha { $line }, igual à linha { $earlier_line } a não ser por maiúsculas e minúsculas
finding-section_name_case_twin-advice = Renomeie uma das duas seções no arquivo XML.
finding-action_outside_run_script = { $count ->
        [one] { $count } ação executada fora do período em que um cheat está ativado (por exemplo, quando ele é ativado ou desativado) foi deixada de fora
        [many] { $count } de ações executadas fora do período em que um cheat está ativado (por exemplo, quando ele é ativado ou desativado) foram deixadas de fora
       *[other] { $count } ações executadas fora do período em que um cheat está ativado (por exemplo, quando ele é ativado ou desativado) foram deixadas de fora
    }, como sempre acontece com essas ações: o Pelagon só guarda o que um cheat escreve enquanto está ativado.
finding-names_unchecked = Este arquivo tem tantas seções que a memória para os nomes delas acabou: as seções seguintes não foram verificadas contra os nomes já usados por seções anteriores, então um arquivo pode ter substituído outro sem nenhum aviso aqui.
examples-first = Por exemplo, { $where }
examples-next = ; { $where }
examples-end = .

## Why a section's cheat file could not be made, by the converter's name for each cause

cause-name_holds_slash = o nome da seção contém uma barra “/”, que apontaria para fora da pasta Cheats
cause-name_holds_backslash = o nome da seção contém uma barra invertida “\”, que apontaria para fora da pasta Cheats
cause-name_holds_nul = o nome da seção contém um byte NUL, que encerra um nome de arquivo
cause-name_special_on_windows = o nome da seção é um dos que o Windows reserva para dispositivos, ou contém “:”
cause-cheats_not_a_folder = há um arquivo chamado Cheats onde deveria estar a pasta
cause-folder_in_the_way = há uma pasta com o nome do arquivo onde deveria estar o arquivo
cause-device_in_the_way = o sistema informa que onde deveria estar o arquivo há um dispositivo, e não um arquivo
cause-permission_denied = o sistema negou permissão para gravar o arquivo
cause-name_too_long = o nome da seção é longo demais para um nome de arquivo
cause-name_not_taken = o nome da seção contém um caractere que nomes de arquivo não aceitam
cause-disk_full = o disco está cheio
cause-other = não foi possível criar o arquivo

## What ended a file's conversion, by the converter's name for each outcome

outcome-converting = a conversão não terminou
outcome-converted = convertido
outcome-input_not_read = não foi possível ler o arquivo até o fim
outcome-section_not_created = não foi possível criar o arquivo de cheats de uma seção
outcome-output_not_written = não foi possível gravar um arquivo de cheats por inteiro
outcome-input_not_opened = não foi possível abrir o arquivo
cause-input_not_read = Não foi possível ler o arquivo até o fim: ele pode ter sido movido, renomeado ou alterado depois de escolhido. Escolha-o de novo.
cause-input_not_opened = Não foi possível abrir o arquivo: ele pode ter sido movido, renomeado ou excluído depois de escolhido. Escolha-o de novo.
cause-on-line = Motivo: na linha { $line }, { $cause }.
cause-name-needs-change = Nenhuma outra pasta vai resolver: a seção precisa de outro nome no arquivo XML.
program-note-name = O programa de linha de comando, cuja mensagem está abaixo, dá o mesmo conselho para todo arquivo de cheats que não consegue criar, seja qual for a causa: neste caso, como dito acima, nenhuma outra pasta vai resolver.

## Each file's state: in its heading, in the top line's counts, in its numbers

state-counted-ended_early = { $count ->
        [one] { $count } encerrado antes da hora
       *[other] { $count } encerrados antes da hora
    }
state-counted-stopped = { $count ->
        [one] { $count } interrompido
       *[other] { $count } interrompidos
    }
state-counted-nothing_made = { $count } sem nada gerado
state-counted-nothing_kept = { $count } sem nada mantido
state-counted-part_kept = { $count } com cheats deixados de fora
state-counted-cheats_do_nothing = { $count } com cheats que não fazem nada
state-counted-ready = { $count ->
        [one] { $count } pronto
       *[other] { $count } prontos
    }
state-counted-not_converted = { $count ->
        [one] { $count } não convertido
       *[other] { $count } não convertidos
    }
state-count = { $count ->
        [one] { $count } arquivo
        [many] { $count } de arquivos
       *[other] { $count } arquivos
    }: { $states }.
state-ready = Pronto
state-stopped-by-stop = Interrompido: você clicou em Parar durante a conversão
state-ended_early = Encerrado antes da hora: { $outcome }
state-ended_early-failed = Encerrado antes da hora: a conversão falhou
state-nothing_made = Nada gerado: { $why }
state-nothing_kept = { $files ->
        [one] Nada mantido: um arquivo posterior substituiu o arquivo de cheats que ele gerou
        [many] Nada mantido: arquivos posteriores substituíram os { $files } de arquivos de cheats que ele gerou
       *[other] Nada mantido: arquivos posteriores substituíram os { $files } arquivos de cheats que ele gerou
    }
state-part_kept = Mantido em parte: { $why }
state-cheats_do_nothing = Gerado, mas { $what }
state-not_converted = Não convertido: você clicou em Parar antes da vez dele
nothing-made-not-read = nada foi lido
nothing-made-web-page = é uma página da web, não um arquivo de cheats
nothing-made-empty = o arquivo está vazio
nothing-made-end-mark = ele começa com um byte 0x1A (Ctrl-Z, uma marca de fim de arquivo), que o encerra
nothing-made-byte-order-mark = o separador de seção está escondido atrás de uma marca de ordem de bytes (BOM)
nothing-made-cheats-without-section = { $cheats ->
        [one] o cheat dele não tem uma seção em que ficar
        [many] os { $cheats } de cheats dele não têm uma seção em que ficar
       *[other] os { $cheats } cheats dele não têm uma seção em que ficar
    }
nothing-made-no-section = ele não contém nenhuma seção de cheats
part-kept-lost = { $lost } dos { $read ->
        [many] { $read } de cheats
       *[other] { $read } cheats
    } dele { $lost ->
        [one] não está
       *[other] não estão
    } no resultado
part-kept-all-lost = { $read ->
        [one] o cheat dele não está no resultado
        [many] os { $read } de cheats dele não estão no resultado
       *[other] os { $read } cheats dele não estão no resultado
    }
part-kept-replaced = um arquivo posterior substituiu { $replaced } dos { $files ->
        [many] { $files } de arquivos de cheats
       *[other] { $files } arquivos de cheats
    } que ele gerou
do-nothing-no-cheat = não há nenhum cheat nele
do-nothing-all = { $cheats ->
        [one] o cheat dele não faz nada no Pelagon
        [many] os { $cheats } de cheats dele não fazem nada no Pelagon
       *[other] os { $cheats } cheats dele não fazem nada no Pelagon
    }
do-nothing-some = { $idle } de { $cheats ->
        [one] { $cheats } cheat
        [many] { $cheats } de cheats
       *[other] { $cheats } cheats
    } { $idle ->
        [one] não faz
       *[other] não fazem
    } nada no Pelagon
counts-read-before-stop = { $lines ->
        [0] { $lines } linhas lidas
        [one] { $lines } linha lida
        [many] { $lines } de linhas lidas
       *[other] { $lines } linhas lidas
    } antes de você clicar em Parar, com { $sections ->
        [0] { $sections } seções
        [one] { $sections } seção
        [many] { $sections } de seções
       *[other] { $sections } seções
    } e { $cheats ->
        [0] { $cheats } cheats
        [one] { $cheats } cheat
        [many] { $cheats } de cheats
       *[other] { $cheats } cheats
    }
counts-stopped = { $lines ->
        [0] { $lines } linhas lidas
        [one] { $lines } linha lida
        [many] { $lines } de linhas lidas
       *[other] { $lines } linhas lidas
    } até a conversão se encerrar antes da hora; { $files ->
        [0] { $files } arquivos de cheats mantidos
        [one] { $files } arquivo de cheats mantido
        [many] { $files } de arquivos de cheats mantidos
       *[other] { $files } arquivos de cheats mantidos
    }
counts-lines = { $lines ->
        [0] { $lines } linhas
        [one] { $lines } linha
        [many] { $lines } de linhas
       *[other] { $lines } linhas
    }
counts-made = { $files ->
        [0] { $files } arquivos de cheats
        [one] { $files } arquivo de cheats
        [many] { $files } de arquivos de cheats
       *[other] { $files } arquivos de cheats
    }, { $cheats ->
        [0] { $cheats } cheats
        [one] { $cheats } cheat
        [many] { $cheats } de cheats
       *[other] { $cheats } cheats
    }
counts-kept = mantidos: { $files ->
        [0] { $files } arquivos de cheats
        [one] { $files } arquivo de cheats
        [many] { $files } de arquivos de cheats
       *[other] { $files } arquivos de cheats
    }, { $cheats ->
        [0] { $cheats } cheats
        [one] { $cheats } cheat
        [many] { $cheats } de cheats
       *[other] { $cheats } cheats
    }
stopped-unfinished = O arquivo de cheats { $name }, da seção na linha { $line }, ficou incompleto e não está no resultado.
stopped-completed = { $files ->
        [one] O arquivo de cheats que ele concluiu antes de você clicar em Parar foi mantido.
        [many] Os { $files } de arquivos de cheats que ele concluiu antes de você clicar em Parar foram mantidos.
       *[other] Os { $files } arquivos de cheats que ele concluiu antes de você clicar em Parar foram mantidos.
    }
stopped-advice = Para ter o arquivo completo, use o botão acima para convertê-lo de novo, inteiro, neste mesmo resultado.
cheat-file-cheats = { $cheats ->
        [0] { $cheats } cheats
        [one] { $cheats } cheat
        [many] { $cheats } de cheats
       *[other] { $cheats } cheats
    }

## What only the batch knows: files of two inputs with one name

replaced-by-later = { $replaced ->
        [one] { $all ->
            [yes] O arquivo de cheats que ele gerou foi substituído
           *[no] { $replaced } dos { $files ->
                [many] { $files } de arquivos de cheats
               *[other] { $files } arquivos de cheats
            } que ele gerou foi substituído
        }
        [many] { $all ->
            [yes] Os { $replaced } de arquivos de cheats que ele gerou foram todos substituídos
           *[no] { $replaced } dos { $files ->
                [many] { $files } de arquivos de cheats
               *[other] { $files } arquivos de cheats
            } que ele gerou foram substituídos
        }
       *[other] { $all ->
            [yes] Os { $replaced } arquivos de cheats que ele gerou foram todos substituídos
           *[no] { $replaced } dos { $files ->
                [many] { $files } de arquivos de cheats
               *[other] { $files } arquivos de cheats
            } que ele gerou foram substituídos
        }
    } por um arquivo posterior deste lote que tem uma seção de mesmo nome, então os cheats { $replaced ->
        [one] desse arquivo de cheats
       *[other] desses arquivos de cheats
    } não estão no resultado.
replaced-by-later-advice = Renomeie uma das duas seções no arquivo XML dela, ou converta os arquivos um de cada vez, cada um em um resultado separado.
replaced-by-later-example = { $name } da linha { $line }, substituído por { $by_file }, linha { $by_line }
replaced-earlier = { $count ->
        [one] { $count } seção gerou um arquivo de cheats com o mesmo nome de um já gerado por um arquivo anterior deste lote e o substituiu.
        [many] { $count } de seções geraram arquivos de cheats com os mesmos nomes de outros já gerados por arquivos anteriores deste lote e os substituíram.
       *[other] { $count } seções geraram arquivos de cheats com os mesmos nomes de outros já gerados por arquivos anteriores deste lote e os substituíram.
    }
replaced-earlier-example = a linha { $line } ({ $name }) substituiu o arquivo de cheats de { $of_file }, linha { $of_line }

## Cheat files that Windows will not take as they are, in the zip or a folder

windows-heading = Antes de descompactar no Windows
windows-intro = O Windows não aceita estes arquivos de cheats como estão, nem ao salvá-los numa pasta nem ao descompactar o zip. A página os mantém como o programa de linha de comando os gera, para que os nomes sejam corrigidos na origem: no arquivo XML.
windows-refused-reserved_character = { $name } (linha { $line } de { $input }): o Windows não permite { $part } em nomes de arquivo. Renomeie essa seção, na linha { $line }, e converta o arquivo de novo.
windows-refused-control_character = { $name } (linha { $line } de { $input }): o nome contém um caractere de controle, que o Windows não permite em nomes de arquivo. Renomeie essa seção, na linha { $line }, e converta o arquivo de novo.
windows-refused-device_name = { $name } (linha { $line } de { $input }): o Windows reserva o nome { $part } para um dispositivo, também com extensão, e não cria nenhum arquivo com esse nome. Renomeie essa seção, na linha { $line }, e converta o arquivo de novo.
windows-twin = { $name } (linha { $line } de { $input }) e { $other } (linha { $other_line } de { $other_input }) diferem só em maiúsculas e minúsculas: no Windows eles são um só arquivo, e o que for descompactado depois substitui o outro. Renomeie uma das duas seções e converta o arquivo dela de novo.
windows-more = { $count ->
        [one] Mais { $count } arquivo de cheats nessa situação está marcado na lista de arquivos de cheats abaixo.
        [many] Mais { $count } de arquivos de cheats nessa situação estão marcados na lista de arquivos de cheats abaixo.
       *[other] Mais { $count } arquivos de cheats nessa situação estão marcados na lista de arquivos de cheats abaixo.
    }
windows-counted = { $count ->
        [one] { $count } arquivo de cheats não vai poder ser descompactado no Windows como está: veja “Antes de descompactar no Windows” abaixo.
        [many] { $count } de arquivos de cheats não vão poder ser descompactados no Windows como estão: veja “Antes de descompactar no Windows” abaixo.
       *[other] { $count } arquivos de cheats não vão poder ser descompactados no Windows como estão: veja “Antes de descompactar no Windows” abaixo.
    }
windows-mark-refused = o Windows recusa este nome
windows-mark-twin = no Windows, é o mesmo arquivo que { $other }

## The top line of a result

kept-cheats = { $files ->
        [0] { $files } arquivos de cheats
        [one] { $files } arquivo de cheats
        [many] { $files } de arquivos de cheats
       *[other] { $files } arquivos de cheats
    }, { $cheats ->
        [0] { $cheats } cheats
        [one] { $cheats } cheat
        [many] { $cheats } de cheats
       *[other] { $cheats } cheats
    }.
kept-cheats-idle = { $files ->
        [0] { $files } arquivos de cheats
        [one] { $files } arquivo de cheats
        [many] { $files } de arquivos de cheats
       *[other] { $files } arquivos de cheats
    }, { $cheats ->
        [0] { $cheats } cheats
        [one] { $cheats } cheat
        [many] { $cheats } de cheats
       *[other] { $cheats } cheats
    } ({ $idle ->
        [one] { $idle } deles não vai fazer nada no Pelagon
       *[other] { $idle } deles não vão fazer nada no Pelagon
    }).
one-file-heading = { $heading }.
one-file-stopped-none = Nenhum arquivo de cheats foi concluído antes disso.
one-file-stopped-kept = { $files ->
        [one] O arquivo de cheats concluído antes disso está pronto.
        [many] Os { $files } de arquivos de cheats concluídos antes disso estão prontos.
       *[other] Os { $files } arquivos de cheats concluídos antes disso estão prontos.
    }
ready = Pronto: { $cheats }
one-file-made-idle = { $files ->
        [one] Foi gerado { $files } arquivo de cheats
        [many] Foram gerados { $files } de arquivos de cheats
       *[other] Foram gerados { $files } arquivos de cheats
    }, mas { $what }.
one-file-made-empty = { $files ->
        [one] Foi gerado { $files } arquivo de cheats, mas não há nenhum cheat nele.
        [many] Foram gerados { $files } de arquivos de cheats, mas nenhum deles contém cheats.
       *[other] Foram gerados { $files } arquivos de cheats, mas nenhum deles contém cheats.
    }
ended-early-at = A conversão de { $name } se encerrou antes da hora, na linha { $line }: { $why }.
ended-early-unread = A conversão de { $name } se encerrou antes da hora: { $outcome }.
ended-early-unreached = { $sections ->
        [one] A seção que vem depois dessa linha nunca foi alcançada: nenhum arquivo de cheats foi gerado para ela.
        [many] As { $sections } de seções que vêm depois dessa linha nunca foram alcançadas: nenhum arquivo de cheats foi gerado para elas.
       *[other] As { $sections } seções que vêm depois dessa linha nunca foram alcançadas: nenhum arquivo de cheats foi gerado para elas.
    }
ended-early-rename = Renomeie essa seção no arquivo, na linha { $line }, e converta o arquivo de novo.
ended-early-again = Corrija isso e converta o arquivo de novo.
ended-early-more = { $count ->
        [one] A conversão de outro arquivo também se encerrou antes da hora: veja abaixo.
        [many] A conversão de outros { $count } de arquivos também se encerrou antes da hora: veja abaixo.
       *[other] A conversão de outros { $count } arquivos também se encerrou antes da hora: veja abaixo.
    }
stopped-while-converting = Interrompido durante a conversão de { $name }.
stopped-while-converting-of = Interrompido durante a conversão de { $name } (arquivo { $number } de { $count }).
stopped-none-kept = Nenhum arquivo de cheats foi concluído antes de você clicar em Parar.
stopped-kept = { $files ->
        [one] O arquivo de cheats concluído antes de você clicar em Parar foi mantido.
        [many] Os { $files } de arquivos de cheats concluídos antes de você clicar em Parar foram mantidos.
       *[other] Os { $files } arquivos de cheats concluídos antes de você clicar em Parar foram mantidos.
    }
see-below = Veja abaixo o que precisa de atenção.
nothing-needs-look = Nada precisa de atenção.
files-need-look = { $count ->
        [one] { $count } arquivo precisa de atenção: { $names }.
        [many] { $count } de arquivos precisam de atenção: { $names }.
       *[other] { $count } arquivos precisam de atenção: { $names }.
    }
zip-not-offered = O Cheats.zip não está disponível: um zip comum comporta no máximo { $files } arquivos e { $gibibytes } GiB. Baixe os arquivos separadamente.
result-for-one = Resultado de { $name }.
result-for-many = Resultado de { $count ->
        [one] { $count } arquivo
        [many] { $count } de arquivos
       *[other] { $count } arquivos
    }: { $names }.
next-step-folder = O Pelagon lê os arquivos de cheats de uma pasta chamada Cheats dentro da própria pasta dele.
next-step-folder-example = O Pelagon lê os arquivos de cheats de uma pasta chamada Cheats dentro da própria pasta dele: por exemplo, { $example }.
next-step-zip = O Cheats.zip contém essa pasta: descompacte-o na pasta do Pelagon (a que tem, ou vai ter, a pasta Cheats), e os arquivos dele se juntam aos que já estão lá. Não descompacte dentro da própria pasta Cheats: isso cria { $nested }, que o Pelagon não lê.
next-step-save = “Salvar em uma pasta…” pede a pasta do Pelagon, ou a própria pasta Cheats, e coloca os arquivos na pasta Cheats.
next-step-save-or-download = “Salvar em uma pasta…” pede a pasta do Pelagon, ou a própria pasta Cheats, e coloca os arquivos na pasta Cheats; ou baixe os arquivos um a um, abaixo.

## What a choice of files left out

folder-without-xml = A pasta não contém nenhum arquivo .xml; nada foi convertido.
folder-without-xml-others = A pasta não contém nenhum arquivo .xml ({ $count ->
        [one] { $count } outro arquivo ignorado
        [many] { $count } de outros arquivos ignorados
       *[other] { $count } outros arquivos ignorados
    }: { $names }); nada foi convertido.
folder-skipped = { $count ->
        [one] { $count } arquivo que não é .xml foi ignorado: { $names }.
        [many] { $count } de arquivos que não são .xml foram ignorados: { $names }.
       *[other] { $count } arquivos que não são .xml foram ignorados: { $names }.
    }

## The status line, and what the page says while it converts

status-loading = Carregando o conversor…
status-ready = Pronto: escolha os arquivos de cheats.
status-converting-one = Convertendo { $name }…
status-converting = Convertendo { $count ->
        [one] { $count } arquivo
        [many] { $count } de arquivos
       *[other] { $count } arquivos
    }…
status-converting-rest = { $count ->
        [one] Convertendo { $name }…
        [many] Convertendo os { $count } de arquivos a partir de { $name }…
       *[other] Convertendo os { $count } arquivos a partir de { $name }…
    }
status-nothing-to-convert = Nada para converter: escolha ou arraste arquivos de cheats (.xml), ou uma pasta que os contenha.
status-unsupported-workers = Esta página precisa de um navegador com WebAssembly e Web Workers (um Chromium, Firefox ou Edge atual, ou o Safari 16.4 ou mais recente). O programa de linha de comando mess2pelagon converte os mesmos arquivos sem precisar de navegador.
status-unsupported-simd = Esta página precisa de um navegador com WebAssembly SIMD (um Chromium, Firefox ou Edge atual, ou o Safari 16.4 ou mais recente). O programa de linha de comando mess2pelagon converte os mesmos arquivos sem precisar de navegador.
status-drop-unreadable = Não foi possível ler os itens arrastados ({ $error }). Em vez disso, você pode escolher uma pasta com “Escolher uma pasta…”.
status-not-loaded = Não foi possível carregar o conversor: { $error }
status-converter-stopped = O conversor parou: { $error }
status-converter-stopped-unknown = O conversor parou: houve um erro no worker dele
reading-one = Lendo { $name }
reading-of = Lendo { $name } ({ $number } de { $count })
read-of = { $read } de { $total }
read-so-far = { $read } lidos
convert-not-converted = { $count ->
        [one] Converter o arquivo não convertido
        [many] Converter os { $count } de arquivos não convertidos
       *[other] Converter os { $count } arquivos não convertidos
    }
convert-again = Converter { $name } de novo, inteiro
convert-again-and-rest = { $count ->
        [one] Converter { $name } de novo, inteiro, e o arquivo não convertido
        [many] Converter { $name } de novo, inteiro, e os { $count } de arquivos não convertidos
       *[other] Converter { $name } de novo, inteiro, e os { $count } arquivos não convertidos
    }

## The result's lists and the file shown

size-bytes = { $bytes ->
        [0] { $bytes } bytes
        [one] { $bytes } byte
        [many] { $bytes } de bytes
       *[other] { $bytes } bytes
    }
size-kilobytes = { NUMBER($size, minimumFractionDigits: 1, maximumFractionDigits: 1) } kB
size-megabytes = { NUMBER($size, minimumFractionDigits: 1, maximumFractionDigits: 1) } MB
size-gigabytes = { NUMBER($size, minimumFractionDigits: 1, maximumFractionDigits: 1) } GB
page-one = Arquivo { $number } de { $count }
page-range = Arquivos { $first }–{ $last } de { $count }
batch-heading = O que cada arquivo continha ({ $count ->
        [one] { $count } arquivo
        [many] { $count } de arquivos
       *[other] { $count } arquivos
    })
batch-heading-stopped = O que cada arquivo continha ({ $count ->
        [one] { $count } arquivo
        [many] { $count } de arquivos
       *[other] { $count } arquivos
    }, { $stopped ->
        [one] { $stopped } interrompido antes do fim, listado primeiro
       *[other] { $stopped } interrompidos antes do fim, listados primeiro
    })
batch-heading-not-converted = O que cada arquivo continha ({ $count ->
        [one] { $count } arquivo
        [many] { $count } de arquivos
       *[other] { $count } arquivos
    }, { $not_converted ->
        [one] { $not_converted } não convertido
       *[other] { $not_converted } não convertidos
    })
batch-heading-stopped-not-converted = O que cada arquivo continha ({ $count ->
        [one] { $count } arquivo
        [many] { $count } de arquivos
       *[other] { $count } arquivos
    }, { $stopped ->
        [one] { $stopped } interrompido antes do fim, listado primeiro
       *[other] { $stopped } interrompidos antes do fim, listados primeiro
    }, { $not_converted ->
        [one] { $not_converted } não convertido
       *[other] { $not_converted } não convertidos
    })
files-heading = Arquivos de cheats gerados ({ $count }): escolha um para ver o conteúdo
needs-look = Precisa de atenção.
nothing-in-it-needs-look = Nada nele precisa de atenção.
program-says = O que o programa de linha de comando diz (código de saída { $status })
download = baixar
download-file = Baixar { $name }
file-entry-counts = ({ $cheats })
file-entry-counts-size = ({ $cheats }, { $size })
viewer-size-part = { $size }; aparecem os primeiros { $shown }. Baixe o arquivo para ver o resto.

## Saving into a folder

saving-no-folder = Nenhuma pasta foi escolhida; nada foi salvo.
saving-folder-not-opened = Não foi possível abrir a pasta ({ $error }); nada foi salvo.
saving-looking = Verificando { $where }…
saving-would-replace = { $count ->
        [one] { $count } arquivo já existe em { $where } e seria substituído:
        [many] { $count } de arquivos já existem em { $where } e seriam substituídos:
       *[other] { $count } arquivos já existem em { $where } e seriam substituídos:
    }
saving-nothing-replaced = Nada foi salvo: nenhum arquivo foi substituído.
saving-one-of = Salvando { $number } de { $count } em { $where }…
saving-saved = { $count ->
        [one] { $count } arquivo salvo
        [many] { $count } de arquivos salvos
       *[other] { $count } arquivos salvos
    } em { $where }.
saving-saved-some = Salvos em { $where }: { $saved } de { $count ->
        [one] { $count } arquivo
        [many] { $count } de arquivos
       *[other] { $count } arquivos
    }; { $failed ->
        [one] { $failed } arquivo não foi salvo:
        [many] { $failed } de arquivos não foram salvos:
       *[other] { $failed } arquivos não foram salvos:
    }
saving-not-saved = { $name }: não foi salvo ({ $error })
saving-cheats-not-made = Não foi possível criar uma pasta Cheats em { $folder } ({ $error }); nada foi salvo.
saving-cheats-not-made-unnamed = Não foi possível criar uma pasta Cheats na pasta escolhida ({ $error }); nada foi salvo.
