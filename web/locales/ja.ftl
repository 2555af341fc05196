# The page's words in Japanese, translated from en.ftl. Sentences are in
# the polite form (です／ます); labels before "：" are noun phrases.

## The page itself

page-title = mess2pelagon：MESSのXMLチートをPelagonのチートファイルに変換
page-heading = MESSのXMLチートをPelagonのチートファイルに変換
page-intro = MESSエミュレータのXML形式のチートファイルを選んでください。Pelagonが読み込む{ $dat }形式のチートファイルに、セクションごとに1⁠つずつ変換されます。変換したファイルは{ $zip }としてダウンロードできるほか、ブラウザが対応していれば、Pelagonのフォルダに直接保存することもできます。
page-privacy = ファイルがこのコンピュータの外に出ることはありません。変換はこのページの中で、コマンドライン版の{ $program }と同じ変換プログラムによって行われます。何もアップロードされず、このページはネットワークに接続していなくても動作します。
language-label = 言語
choose-files = ファイルを選ぶ…
choose-folder = フォルダを選ぶ…
drop-hint = MESSのXML形式（{ $xml }）のチートファイルか、それを含むフォルダを選んでください。このページのどこにドロップしてもかまいません。複数のファイルは一覧の順に変換され、1⁠つの⁠{ $cheats }⁠フォルダにまとめられます。
choice-replaces = 新しく選び直すと、下の結果は置き換えられます。
stop = 停止
drop-refused = 変換中のため、ドロップされたファイルは受け付けませんでした。変換が終わってからもう一度ドロップするか、先に「停止」を押してください。
result-title = 結果
download-zip = Cheats.zipをダウンロード
save-into-folder = フォルダに保存…
saving-title = フォルダへの保存
save-replace = 置き換える
save-cancel = キャンセル
previous-page = 前のページ
next-page = 次のページ
viewer-close = 閉じる
page-footer = 名前と説明は、XMLファイルに書かれているとおりにコピーされます。できあがるファイルは、コマンドライン版の{ $program }が同じXMLファイルから作るものとまったく同じです。

## Numbers and lists

names-and-more = { $names }、ほか⁠{ $more }⁠個
line = { $line }⁠行目
quoted-name = 「{ $name }」

## What the account of a file found, by the converter's name for each kind

cheat-names = （最初のいくつか：{ $names }）
place-for-cheats-advice = 最初のチートの上に<cheat desc="-= ゲーム名 =-"/>のような行を追加してください。この行が、その下のチートを入れるチートファイルの名前になります。
finding-action_without_pair = チートがオンの間に実行されるアクション⁠{ $actions }⁠個のうち⁠{ $count }⁠個からはアドレスと値が得られず、省かれました。
finding-action_without_pair-advice = このようなアクションはアドレスをmaincpu.pb@ADDRESS=VALUEの形で書いていますが、この形はPelagonのチートファイルでは扱えません。アクションが変換されるのは、{ $example }のように、先頭の⁠{ $skipped }⁠文字より後ろにアドレスと値があるときです。
finding-action_without_pair-advice-skipped = アドレスが<action>直後の⁠{ $skipped }⁠文字（読み飛ばされる部分）の中にあるアクションは、{ $example }のように、アドレスをその後ろへ移してください。
finding-number_past_window = アドレスと値が書かれているのに、チートが行に書かれたとおりには書き込まないアクションが⁠{ $count }⁠個あります。読み取られる⁠{ $window }⁠文字の範囲から数値がはみ出しているか、値が「0x」の途中で切れているか、値に符号が付いているためです。
finding-number_past_window-advice = 6⁠桁までのアドレス、「=」、2⁠桁までの値なら収まります。
finding-cheat_line_before_section-cheats = 最初のセクションより前にあるチート⁠{ $count }⁠個{ $names }は、書き込まれませんでした。書き込み先のチートファイルがまだ開かれていないためです。
finding-cheat_line_before_section = 最初のセクションより前にあるスクリプト行またはアクション行⁠{ $count }⁠行は、何も書き込みませんでした。書き込み先のチートファイルがまだ開かれていないためです。
finding-section_replaced = このファイル内で、前にあるセクションと同じ名前のセクションが⁠{ $count }⁠個あり、そのチートファイルが前のセクションのファイルを置き換えました。
finding-section_replaced-example = { $line }⁠行目（{ $earlier_line }⁠行目のファイルを置き換え）
finding-section_file_not_created = セクションのチートファイルを作成できなかったため、変換はそこで止まりました。
finding-section_file_not_created-example = { $line }⁠行目（{ $cause }）
finding-section_name_not_utf8 = UTF-8⁠ではないセクション名が⁠{ $count }⁠個あります。このページでは、読めないバイトをそれぞれ{ "\uFFFD" }に置き換えてファイル名を付けます（コマンドライン版はバイトをそのまま残します）。
finding-section_name_empty = 名前が空のセクションが⁠{ $count }⁠個あり、そのチートファイルの名前は「.dat」になります。LinuxとmacOSでは、このようなファイルは通常のファイル一覧に表示されません。
finding-section_name_has_control = 制御文字を含むセクション名が⁠{ $count }⁠個あります。制御文字はそのままファイル名に入りますが、Windowsではこのような名前は使えません。
finding-input_ended_at_end_mark = ファイルにバイト0x1A（Ctrl-Z、ファイルの終わりを示す記号）があり、変換プログラムはそこをファイルの終わりとして扱いました。古いシステムのファイルは、このバイトで終わるのが普通でした。{ $after ->
        [0] このバイトの後ろには何もありません。
       *[other] このバイトの後ろにある⁠{ $after }⁠バイトは読み込んでいません。
    }
finding-line_in_pieces = 改行までが⁠{ $piece }⁠バイト以上ある行が⁠{ $count }⁠行あり、{ $piece }⁠バイトずつに分けて、それぞれ1⁠行として読み込みました。
finding-separator_without_terminator = 末尾の「 =-"/>」がないセクション区切りが⁠{ $count }⁠個あります。名前は閉じる「"」まで、それがなければ行末までとして読み取りました。
finding-cheat_start_without_terminator = 末尾の「">」がないチートの開始タグが⁠{ $count }⁠個あります。説明は次の「"」まで、それがなければ行末までとして読み取りました。
finding-cheat_without_pair = チート⁠{ $cheats }⁠個のうち⁠{ $count }⁠個には、アドレスと値がひとつも書き込まれませんでした。どのアクションからもアドレスと値が得られなかったためで、Pelagonでオンにしても何も起きません。
finding-input_empty = ファイルが空です。変換するものが何もありません。
finding-input_empty-advice = 選んだファイルは合っていますか？　チートファイル（.xml）そのものを選び直してください。
finding-no_section = このファイルにはチートがありません。セクションとそのチートファイルの始まりとなる、<cheat desc="-= で始まる行がひとつもありません。
finding-no_section-advice = これはMESSのチートファイルですか？　MESSのチートファイルには<cheat desc="-= ゲーム名 =-"/>のような行があり、それぞれの後ろにチートが続きます。
finding-cheats_without_section = このファイルにはチートが⁠{ $cheats }⁠個ありますが、それを入れるチートファイルを開くセクション区切りがないため、何も書き込まれませんでした。
finding-tag_behind_byte_order_mark = バイトオーダーマーク（一部のエディタが先頭に付けるバイトEF BB BF）で始まる行が⁠{ $count }⁠行あります。マークの後ろのタグが隠れてしまうため、その行はタグのない行として読み込みました。
finding-tag_behind_byte_order_mark-advice = ファイルを「UTF-8 with BOM」（BOM付きUTF-8）ではなく「UTF-8」で保存し直すか、マークを取り除いてから、もう一度変換してください。
finding-nothing_before_end_mark = ファイルの先頭がバイト0x1A（Ctrl-Z、ファイルの終わりを示す記号）のため、変換プログラムはそこでファイルが終わるものとして扱いました。その後ろは読み込まれず、何も作成されませんでした。
finding-nothing_before_end_mark-advice = 選んだファイルは合っていますか？　チートがあるとしても、そのバイトより後ろにあります。
finding-input_is_web_page = このファイルはチートファイルではなくWebページです（<!DOCTYPE html>または<html>で始まっています）。チートファイルそのものではなく、それを表示していたページが保存されています。
finding-input_is_web_page-advice = ブラウザでチートファイルをテキストのまま表示して（コード共有サイトなら「Raw」ボタン）、それを保存してください。
finding-cheat_start_before_cheat_end = 上のチートが</cheat>で閉じられる前に始まっているチートが⁠{ $count }⁠個あります。チートファイルでは、両方の項目に同じ番号が付いてしまいます。
finding-cheat_start_before_cheat_end-example = { $line }⁠行目（{ $earlier_line }⁠行目のチートの中）
finding-cheat_start_before_cheat_end-advice = その行の上に、抜けている</cheat>を追加してください。
finding-cheat_start_in_run_script = 上のrunスクリプトが閉じられておらず（</script>がない）、その「1=On」の行がまだ終わっていないうちに始まっているチートが⁠{ $count }⁠個あります。チートの番号がその行の末尾に続けて書き込まれるため、上のチートの項目が壊れます。
finding-cheat_start_in_run_script-example = { $line }⁠行目（{ $earlier_line }⁠行目のrunスクリプトが閉じられていない）
finding-cheat_start_in_run_script-advice = その行の上に、抜けている</script>を追加してください。
finding-section_not_reached = 変換が止まった行より後ろにあるセクション⁠{ $count }⁠個には処理が届かず、そのチートファイルは作成されませんでした。
finding-section_not_reached-advice = 変換が止まった原因を直して、もう一度ファイルを変換してください。そうすれば、これらのセクションも作成されます。
finding-section_name_hidden = 名前が「.」で始まるセクションが⁠{ $count }⁠個あり、そのチートファイルの名前も「.」で始まります（「..」という名前のセクションは「...dat」になります）。LinuxとmacOSでは、このようなファイルは通常のファイル一覧に表示されません。
finding-script_start_in_run_script = チートがオンの間以外（オンにしたときやオフにしたときなど）に実行されるスクリプトのうち、runスクリプトがまだ閉じられていない（</script>がない）うちに始まっているものが⁠{ $count }⁠個あります。そのアクションは、チートがオンの間に実行されるかのように、チートの「1=On」の行に書き込まれました。
finding-script_start_in_run_script-example = { $line }⁠行目（{ $earlier_line }⁠行目のスクリプトの中）
finding-script_start_in_run_script-advice = 別のスクリプトが始まる前に、runスクリプトを</script>で閉じてください。
finding-run_script_start_in_run_script = 上のrunスクリプトが閉じられておらず（</script>がない）、その「1=On」の行がまだ終わっていないうちに始まっているrunスクリプトが⁠{ $count }⁠個あります。後から始まったrunスクリプト自身の「1=On,」がその行の末尾に続けて書き込まれたため、チートの項目が壊れています。
finding-run_script_start_in_run_script-example = { $line }⁠行目（{ $earlier_line }⁠行目のrunスクリプトが閉じられていない）
finding-run_script_start_in_run_script-advice = 後のrunスクリプトが始まる前に、抜けている</script>を追加してください。
finding-run_script_open_at_end = runスクリプトが閉じられておらず（</script>がない）、その「1=On」の行が途中のまま終わっているセクションが⁠{ $count }⁠個あります。そのチートファイルの最後の行には改行がなく、Pelagonが最後のチートを読み込めないおそれがあります。
finding-run_script_open_at_end-example = { $line }⁠行目（{ $earlier_line }⁠行目のrunスクリプトが閉じられていない）
finding-run_script_open_at_end-advice = runスクリプトの終わりに、抜けている</script>を追加してください。
finding-cheat_number_skipped = チートファイルで番号が飛んでいるチートの項目が⁠{ $count }⁠個あります。上にある</cheat>がどのチートも閉じていないためです（同じチートを二度閉じている、またはセクションの最初のチートより前に</cheat>がある）。
finding-cheat_number_skipped-example = { $line }⁠行目（{ $earlier_line }⁠行目の余分な</cheat>の後）
finding-cheat_number_skipped-advice = 余分な</cheat>を削除してください。
finding-run_script_outside_cheat = アドレスと値を書き込んだアクションのうち、そのアクションと同じチートの中で始まっていないrunスクリプトにあるものが⁠{ $count }⁠個あります（そのrunスクリプトは、前のチートで始まったまま</script>で閉じられていないか、どのチートの中にもありません）。そのアドレスと値は、そのrunスクリプトが属していないチートの項目か、チートファイルの最初の項目より前に入りました。
finding-run_script_outside_cheat-example = { $cheat_line ->
        [0] { $line }⁠行目（{ $earlier_line }⁠行目のrunスクリプトの中、最初の項目より前へ）
       *[other] { $line }⁠行目（{ $earlier_line }⁠行目のrunスクリプトの中、{ $cheat_line }⁠行目のチートの項目へ）
    }
finding-run_script_outside_cheat-advice = runスクリプトはそれぞれ、属するチートの中で</script>によって閉じてください。
finding-section_name_not_on_windows = Windowsではファイル名として使えないセクション名が⁠{ $count }⁠個あります（拡張子が付いたものも含めたCON、NUL、COM1、LPT1⁠のようなデバイス名や、< > : " |⁠ ? *のいずれかの文字または制御文字を含む名前）。チートファイルはここでは作成されますが、Windowsでは、ZIPを展開するときも含めて受け付けられません。
finding-section_name_not_on_windows-advice = ファイルを配布したりWindowsで展開したりする前に、XMLファイルのその行で、セクションの名前を変えてください。
finding-section_name_case_twin = 前にあるセクションの名前と大文字・小文字だけが違うセクション名が⁠{ $count }⁠個あります。ここでは別々のチートファイルになりますが、Windowsでは2⁠つの名前が同じファイルを指すため、後のファイルが前のファイルを置き換えます。
finding-section_name_case_twin-example = { $line }⁠行目（{ $earlier_line }⁠行目と大文字・小文字だけが違う）
finding-section_name_case_twin-advice = XMLファイルで、2⁠つのセクションのどちらかの名前を変えてください。
finding-action_outside_run_script = チートがオンの間以外（オンにしたときやオフにしたときなど）に実行されるアクション⁠{ $count }⁠個を省きました。このようなアクションは常に省かれます。Pelagonが扱うのは、チートがオンの間に書き込む内容だけだからです。
finding-names_unchecked = このファイルはセクションが多すぎて、名前を覚えておくメモリが足りなくなりました。後のほうのセクションは前のセクションと名前が重なっていないか確認できていないため、ここに何も表示されないまま、ファイルが別のファイルを置き換えている可能性があります。
examples-first = 例：{ $where }
examples-next = 、{ $where }
examples-end = 。

## Why a section's cheat file could not be made, by the converter's name for each cause

cause-name_holds_slash = セクション名に「/」が含まれていて、Cheatsフォルダの外を指してしまいます
cause-name_holds_backslash = セクション名に「\」が含まれていて、Cheatsフォルダの外を指してしまいます
cause-name_holds_nul = セクション名にNULバイトが含まれていて、ファイル名がそこで途切れてしまいます
cause-name_special_on_windows = セクション名が、Windowsでデバイス用に予約されている名前であるか、「:」を含んでいます
cause-cheats_not_a_folder = フォルダがあるべき場所に、Cheatsという名前のファイルがあります
cause-folder_in_the_way = ファイルがあるべき場所に、同じ名前のフォルダがあります
cause-device_in_the_way = ファイルがあるべき場所にあるのはファイルではなくデバイスだと、システムが報告しました
cause-permission_denied = システムがファイルへの書き込みを許可しませんでした
cause-name_too_long = セクション名が、ファイル名に使える長さを超えています
cause-name_not_taken = セクション名に、ファイル名に使えない文字が含まれています
cause-disk_full = ディスクがいっぱいです
cause-other = ファイルを作成できませんでした

## What ended a file's conversion, by the converter's name for each outcome

outcome-converting = 変換が終わっていません
outcome-converted = 変換は完了しました
outcome-input_not_read = ファイルを最後まで読み込めませんでした
outcome-section_not_created = セクションのチートファイルを作成できませんでした
outcome-output_not_written = チートファイルを最後まで書き込めませんでした
outcome-input_not_opened = ファイルを開けませんでした
cause-input_not_read = ファイルを最後まで読み込めませんでした。選んだ後でファイルが移動された、名前が変わった、または内容が変わった可能性があります。もう一度選んでください。
cause-input_not_opened = ファイルを開けませんでした。選んだ後でファイルが移動された、名前が変わった、または削除された可能性があります。もう一度選んでください。
cause-on-line = 原因（{ $line }⁠行目）：{ $cause }。
cause-name-needs-change = 別のフォルダを選んでも解決しません。XMLファイルで、このセクションの名前を変える必要があります。
program-note-name = 下に示すコマンドライン版のメッセージは、原因にかかわらず、作成できなかったチートファイルのどれにも同じ対処を勧めています。今回は上に書いたとおり、別のフォルダを選んでも解決しません。

## Each file's state: in its heading, in the top line's counts, in its numbers

state-counted-ended_early = 途中終了⁠{ $count }⁠個
state-counted-stopped = 中断⁠{ $count }⁠個
state-counted-nothing_made = 作成なし⁠{ $count }⁠個
state-counted-nothing_kept = 残りなし⁠{ $count }⁠個
state-counted-part_kept = 一部欠落⁠{ $count }⁠個
state-counted-cheats_do_nothing = 効果のないチートを含むもの⁠{ $count }⁠個
state-counted-ready = 完了⁠{ $count }⁠個
state-counted-not_converted = 未変換⁠{ $count }⁠個
state-count = ファイル⁠{ $count }⁠個：{ $states }。
state-ready = 完了
state-stopped-by-stop = 中断：変換中に「停止」が押されました
state-ended_early = 途中終了：{ $outcome }
state-ended_early-failed = 途中終了：変換に失敗しました
state-nothing_made = 作成なし：{ $why }
state-nothing_kept = { $files ->
        [1] 残りなし：このファイルのチートファイルは、後のファイルに置き換えられました
       *[other] 残りなし：このファイルのチートファイル⁠{ $files }⁠個は、すべて後のファイルに置き換えられました
    }
state-part_kept = 一部欠落：{ $why }
state-cheats_do_nothing = 作成済み：ただし、{ $what }
state-not_converted = 未変換：順番が来る前に「停止」が押されました
nothing-made-not-read = 何も読み込まれませんでした
nothing-made-web-page = チートファイルではなくWebページです
nothing-made-empty = ファイルが空です
nothing-made-end-mark = 先頭がバイト0x1A（Ctrl-Z、ファイルの終わりを示す記号）のため、そこでファイルが終わるものとして扱いました
nothing-made-byte-order-mark = セクション区切りがバイトオーダーマークに隠れています
nothing-made-cheats-without-section = チート⁠{ $cheats }⁠個を入れるセクションがありません
nothing-made-no-section = チートのセクションがひとつもありません
part-kept-lost = チート⁠{ $read }⁠個のうち⁠{ $lost }⁠個が結果に入っていません
part-kept-all-lost = { $read ->
        [1] このファイルのチートは結果に入っていません
       *[other] このファイルのチート⁠{ $read }⁠個は、どれも結果に入っていません
    }
part-kept-replaced = チートファイル⁠{ $files }⁠個のうち⁠{ $replaced }⁠個が後のファイルに置き換えられました
do-nothing-no-cheat = チートがひとつも入っていません
do-nothing-all = { $cheats ->
        [1] そのチートはPelagonで効果がありません
       *[other] チート⁠{ $cheats }⁠個のどれもPelagonで効果がありません
    }
do-nothing-some = チート⁠{ $cheats }⁠個のうち⁠{ $idle }⁠個はPelagonで効果がありません
counts-read-before-stop = 停止までに読み込んだ⁠{ $lines }⁠行：セクション⁠{ $sections }⁠個、チート⁠{ $cheats }⁠個
counts-stopped = 途中終了までに読み込んだ⁠{ $lines }⁠行、残ったチートファイル⁠{ $files }⁠個
counts-lines = { $lines }⁠行
counts-made = チートファイル⁠{ $files }⁠個、チート⁠{ $cheats }⁠個
counts-kept = 結果に残ったのはチートファイル⁠{ $files }⁠個、チート⁠{ $cheats }⁠個
stopped-unfinished = { $line }⁠行目のセクションのチートファイル{ $name }は、完成しなかったため結果に入っていません。
stopped-completed = このファイルから停止までに完成したチートファイル⁠{ $files }⁠個は、結果に残してあります。
stopped-advice = このファイルをすべて結果に入れるには、上のボタンで最初からもう一度まるごと変換してください。
cheat-file-cheats = チート⁠{ $cheats }⁠個

## What only the batch knows: files of two inputs with one name

replaced-by-later = { $all ->
        [yes] { $replaced ->
            [1] このファイルのチートファイルは
           *[other] このファイルのチートファイル⁠{ $replaced }⁠個はすべて
        }
       *[no] このファイルのチートファイル⁠{ $files }⁠個のうち⁠{ $replaced }⁠個は
    }、この一括変換で後から変換した、同じ名前のセクションを持つファイルに置き換えられました。そのため、それらのチートは結果に入っていません。
replaced-by-later-advice = XMLファイルで2⁠つのセクションのどちらかの名前を変えるか、ファイルを1⁠つずつ、それぞれ別の結果として変換してください。
replaced-by-later-example = { $line }⁠行目の{ $name }（{ $by_file }の⁠{ $by_line }⁠行目で置き換え）
replaced-earlier = セクション⁠{ $count }⁠個が、この一括変換で前のファイルが作ったのと同じ名前のチートファイルを作り、それを置き換えました。
replaced-earlier-example = { $line }⁠行目の{ $name }（{ $of_file }の⁠{ $of_line }⁠行目のファイルを置き換え）

## Cheat files that Windows will not take as they are, in the zip or a folder

windows-heading = Windowsで展開する前に
windows-intro = 次のチートファイルは、そのままではWindowsで扱うことも、Windowsで展開することもできません。このページでは、これらのファイルをコマンドライン版が作るとおりのまま残しています。名前は、もとになったXMLファイルで直してください。
windows-refused-reserved_character = { $name }（{ $input }の⁠{ $line }⁠行目）：Windowsではファイル名に{ $part }を使えません。{ $line }⁠行目のセクションの名前を変えてから、もう一度ファイルを変換してください。
windows-refused-control_character = { $name }（{ $input }の⁠{ $line }⁠行目）：名前に制御文字が含まれていますが、Windowsではファイル名に制御文字を使えません。{ $line }⁠行目のセクションの名前を変えてから、もう一度ファイルを変換してください。
windows-refused-device_name = { $name }（{ $input }の⁠{ $line }⁠行目）：Windowsは{ $part }という名前を、拡張子が付いていてもデバイス用に予約していて、その名前のファイルを作りません。{ $line }⁠行目のセクションの名前を変えてから、もう一度ファイルを変換してください。
windows-twin = { $name }（{ $input }の⁠{ $line }⁠行目）と{ $other }（{ $other_input }の⁠{ $other_line }⁠行目）は、大文字・小文字しか違いません。Windowsでは1⁠つのファイルになり、後から展開したほうがもう一方を置き換えます。2⁠つのセクションのどちらかの名前を変えて、そのファイルをもう一度変換してください。
windows-more = このようなチートファイルがほかに⁠{ $count }⁠個あり、下のチートファイルの一覧に印を付けてあります。
windows-counted = チートファイル⁠{ $count }⁠個は、そのままではWindowsで展開できません。下の「Windowsで展開する前に」をご覧ください。
windows-mark-refused = Windowsでは使えない名前
windows-mark-twin = Windowsでは{ $other }と同じファイル

## The top line of a result

kept-cheats = チートファイル⁠{ $files }⁠個、チート⁠{ $cheats }⁠個。
kept-cheats-idle = チートファイル⁠{ $files }⁠個、チート⁠{ $cheats }⁠個（うち⁠{ $idle }⁠個はPelagonで効果がありません）。
one-file-heading = { $heading }。
one-file-stopped-none = 途中終了までに完成したチートファイルはありません。
one-file-stopped-kept = 途中終了までに完成したチートファイル⁠{ $files }⁠個は使えます。
ready = 完了：{ $cheats }
one-file-made-idle = チートファイル⁠{ $files }⁠個を作成しました。ただし、{ $what }。
one-file-made-empty = { $files ->
        [1] チートファイル⁠{ $files }⁠個を作成しましたが、チートがひとつも入っていません。
       *[other] チートファイル⁠{ $files }⁠個を作成しましたが、どれにもチートがひとつも入っていません。
    }
ended-early-at = { $name }の変換は、{ $line }⁠行目で途中終了しました。原因：{ $why }。
ended-early-unread = { $name }の変換は途中終了しました。原因：{ $outcome }。
ended-early-unreached = { $sections ->
        [1] その行より後ろにあるセクションには処理が届かず、そのチートファイルは作成されませんでした。
       *[other] その行より後ろにあるセクション⁠{ $sections }⁠個には処理が届かず、それらのチートファイルは作成されませんでした。
    }
ended-early-rename = ファイルの⁠{ $line }⁠行目で、そのセクションの名前を変えてから、もう一度ファイルを変換してください。
ended-early-again = その原因を直してから、もう一度ファイルを変換してください。
ended-early-more = ほかにもファイル⁠{ $count }⁠個が途中終了しました。下をご覧ください。
stopped-while-converting = { $name }の変換中に停止しました。
stopped-while-converting-of = { $name }（{ $count }⁠個中⁠{ $number }⁠個目）の変換中に停止しました。
stopped-none-kept = 停止までに完成したチートファイルはありません。
stopped-kept = 停止までに完成したチートファイル⁠{ $files }⁠個は、結果に残してあります。
see-below = 確認が必要な点は、下をご覧ください。
nothing-needs-look = 確認が必要なものはありません。
files-need-look = 確認が必要なファイルが⁠{ $count }⁠個あります：{ $names }。
zip-not-offered = Cheats.zipは用意できません。通常のZIPに入れられるのは、ファイル⁠{ $files }⁠個、{ $gibibytes } GiBまでです。ファイルを個別にダウンロードしてください。
result-for-one = { $name }の結果です。
result-for-many = ファイル⁠{ $count }⁠個の結果です：{ $names }。
next-step-folder = Pelagonは、自身のフォルダの中にあるCheatsという名前のフォルダからチートファイルを読み込みます。
next-step-folder-example = Pelagonは、自身のフォルダの中にあるCheatsという名前のフォルダからチートファイルを読み込みます（例：{ $example }）。
next-step-zip = Cheats.zipにはこのフォルダが入っています。Pelagonのフォルダ（Cheatsがある、またはこれから置くフォルダ）に展開すると、中のファイルがそこにあるほかのファイルに加わります。ただし、Cheatsの中には展開しないでください。{ $nested }ができてしまい、Pelagonはそれを読み込みません。
next-step-save = 「フォルダに保存…」でPelagonのフォルダか、Cheatsフォルダそのものを選ぶと、ファイルはそのCheatsフォルダに保存されます。
next-step-save-or-download = 「フォルダに保存…」でPelagonのフォルダか、Cheatsフォルダそのものを選ぶと、ファイルはそのCheatsフォルダに保存されます。下からファイルを1⁠つずつダウンロードすることもできます。

## What a choice of files left out

folder-without-xml = フォルダに.xmlファイルがないため、何も変換しませんでした。
folder-without-xml-others = フォルダに.xmlファイルがないため（ほかのファイル⁠{ $count }⁠個はスキップ：{ $names }）、何も変換しませんでした。
folder-skipped = .xmlではないファイル⁠{ $count }⁠個をスキップしました：{ $names }。

## The status line, and what the page says while it converts

status-loading = 変換プログラムを読み込んでいます…
status-ready = 準備ができました。チートファイルを選んでください。
status-converting-one = { $name }を変換しています…
status-converting = ファイル⁠{ $count }⁠個を変換しています…
status-converting-rest = { $name }以降のファイル⁠{ $count }⁠個を変換しています…
status-nothing-to-convert = 変換するものがありません。チートファイル（.xml）か、それを含むフォルダを選ぶか、ドロップしてください。
status-unsupported-workers = このページを使うには、WebAssemblyとWeb Workersに対応したブラウザ（最新のChromium、Firefox、Edge、またはSafari 16.4⁠以降）が必要です。コマンドライン版のmess2pelagonなら、ブラウザがなくても同じファイルを変換できます。
status-unsupported-simd = このページを使うには、WebAssembly SIMDに対応したブラウザ（最新のChromium、Firefox、Edge、またはSafari 16.4⁠以降）が必要です。コマンドライン版のmess2pelagonなら、ブラウザがなくても同じファイルを変換できます。
status-drop-unreadable = ドロップされたものを読み込めませんでした（{ $error }）。代わりに「フォルダを選ぶ…」でフォルダを選べます。
status-not-loaded = 変換プログラムを読み込めませんでした：{ $error }
status-converter-stopped = 変換プログラムが停止しました：{ $error }
status-converter-stopped-unknown = 変換プログラムが停止しました：ワーカーでエラーが発生しました
reading-one = { $name }を読み込み中
reading-of = { $name }を読み込み中（{ $count }⁠個中⁠{ $number }⁠個目）
read-of = { $read } / { $total }
read-so-far = { $read }⁠読み込み済み
convert-not-converted = 未変換のファイル⁠{ $count }⁠個を変換
convert-again = { $name }を最初からもう一度変換
convert-again-and-rest = { $name }を最初からもう一度変換し、未変換のファイル⁠{ $count }⁠個も変換

## The result's lists and the file shown

size-bytes = { $bytes }⁠バイト
size-kilobytes = { NUMBER($size, minimumFractionDigits: 1, maximumFractionDigits: 1) } kB
size-megabytes = { NUMBER($size, minimumFractionDigits: 1, maximumFractionDigits: 1) } MB
size-gigabytes = { NUMBER($size, minimumFractionDigits: 1, maximumFractionDigits: 1) } GB
page-one = 全⁠{ $count }⁠個中⁠{ $number }⁠個目のファイル
page-range = 全⁠{ $count }⁠個中⁠{ $first }～{ $last }⁠個目のファイル
batch-heading = 各ファイルの内容（ファイル⁠{ $count }⁠個）
batch-heading-stopped = 各ファイルの内容（ファイル⁠{ $count }⁠個。変換が最後まで進まなかった⁠{ $stopped }⁠個を先頭に表示）
batch-heading-not-converted = 各ファイルの内容（ファイル⁠{ $count }⁠個、うち未変換⁠{ $not_converted }⁠個）
batch-heading-stopped-not-converted = 各ファイルの内容（ファイル⁠{ $count }⁠個、うち未変換⁠{ $not_converted }⁠個。変換が最後まで進まなかった⁠{ $stopped }⁠個を先頭に表示）
files-heading = 作成したチートファイル（{ $count }⁠個）：選ぶと中身を表示します
needs-look = 確認が必要です。
nothing-in-it-needs-look = このファイルには、確認が必要なものはありません。
program-says = コマンドライン版の出力（終了ステータス⁠{ $status }）
download = ダウンロード
download-file = { $name }をダウンロード
file-entry-counts = （{ $cheats }）
file-entry-counts-size = （{ $cheats }、{ $size }）
viewer-size-part = { $size }⁠のうち、最初の⁠{ $shown }⁠を表示しています。残りはファイルをダウンロードしてご覧ください。

## Saving into a folder

saving-no-folder = フォルダが選ばれなかったため、何も保存していません。
saving-folder-not-opened = フォルダを開けませんでした（{ $error }）。何も保存していません。
saving-looking = { $where }の中を確認しています…
saving-would-replace = 次のファイル⁠{ $count }⁠個はすでに{ $where }にあるため、保存すると置き換えられます：
saving-nothing-replaced = 何も保存していません。置き換えたファイルはありません。
saving-one-of = { $where }に保存しています（{ $count }⁠個中⁠{ $number }⁠個目）…
saving-saved = { $where }にファイル⁠{ $count }⁠個を保存しました。
saving-saved-some = { $where }にファイル⁠{ $count }⁠個中⁠{ $saved }⁠個を保存しました。次の⁠{ $failed }⁠個は保存できませんでした：
saving-not-saved = { $name }：保存できませんでした（{ $error }）
saving-cheats-not-made = { $folder }の中にCheatsフォルダを作成できませんでした（{ $error }）。何も保存していません。
saving-cheats-not-made-unnamed = 選んだフォルダの中にCheatsフォルダを作成できませんでした（{ $error }）。何も保存していません。
