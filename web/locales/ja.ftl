# このページの日本語の文言。英語版（en.ftl）が元で、メッセージの順と名前、
# 変数はそれと同じ。日本語には複数形がないので、数による選択はほとんど
# 一つの文にまとめた。どの言語でも変えないもの：フォルダ名 Cheats、
# Cheats.zip、.dat、ファイル名とセクション名、例として示すタグや書式、
# Pelagon、MESS、mess2pelagon。

## ページそのもの

page-title = mess2pelagon：MESSのXMLチートをPelagonのチートファイルに変換
page-heading = MESSのXMLチートをPelagonのチートファイルに変換
# { $dat } と { $zip } はコードとして表示される：".dat" と "Cheats.zip"。
page-intro = MESSエミュレータのXML形式のチートファイルを選んでください。Pelagonが読み込む{ $dat }形式のチートファイルにセクションごとに1つずつ変換され、{ $zip }としてダウンロードできます。ブラウザが対応していれば、Pelagonのフォルダに直接保存することもできます。
# { $program } はコードとして表示される："mess2pelagon"。
page-privacy = ファイルがこのコンピュータの外に出ることはありません。変換はこのページの中で、コマンドライン版の{ $program }と同じ変換プログラムによって行われます。何もアップロードされず、ネットワークに接続していなくても動作します。
language-label = 言語
choose-files = ファイルを選ぶ…
choose-folder = フォルダを選ぶ…
# { $xml } は ".xml"、{ $cheats } は "Cheats"。どちらもコードとして表示される。
drop-hint = MESSのXML形式（{ $xml }）のチートファイルか、それを含むフォルダを選んでください。このページのどこにドロップしてもかまいません。複数のファイルは一覧の順に変換され、1つの{ $cheats }フォルダにまとめられます。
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
# { $program } はコードとして表示される："mess2pelagon"。
page-footer = 名前と説明は、XMLファイルに書かれているとおりにそのままコピーされます。できあがるファイルは、コマンドライン版の{ $program }が同じXMLファイルから作るものとまったく同じです。

## 数と一覧

# 「a.xml、b.xml、c.xml、ほか4個」：{ $names } は最初のいくつかの名前を並べたもの。
names-and-more = { $names }、ほか{ $more }個
line = { $line }行目

## 1つのファイルの変換で見つかったこと（種類ごとに変換プログラムでの名前で）

# { $names } は最初のいくつかのチートの名前で、それぞれ引用符付き。
cheat-names = （最初のもの：{ $names }）
place-for-cheats-advice = 最初のチートの上に<cheat desc="-= ゲーム名 =-"/>のような行を追加してください。この行で、チートが入るチートファイルの名前が決まります。
finding-action_without_pair = チートがオンの間に実行されるアクション{ $actions }個のうち{ $count }個からはアドレスと値が得られず、省かれました。
# { $skipped } はアドレスの前にある文字数、{ $example } はアクションの例。
finding-action_without_pair-advice = このようなアクションはアドレスをmaincpu.pb@ADDRESS=VALUEの形で書いていますが、この形はPelagonのチートファイルでは扱えません。アクションが変換されるのは、{ $example }のように、先頭の{ $skipped }文字より後ろにアドレスと値があるときです。
finding-action_without_pair-advice-skipped = アドレスが<action>直後の{ $skipped }文字（読み飛ばされる部分）の中にあるアクションは、{ $example }のように、アドレスをその後ろへ移してください。
finding-number_past_window = アドレスと値が書かれているのに、チートが行に書かれたとおりには書き込まないアクションが{ $count }個あります。読み取られる{ $window }文字の範囲から数値がはみ出しているか、値が「0x」の途中で切れているか、値に符号が付いているためです。
finding-number_past_window-advice = 6桁までのアドレス、「=」、2桁までの値なら収まります。
# { $names } は cheat-names か、空。
finding-cheat_line_before_section-cheats = 最初のセクションより前にあるチート{ $count }個{ $names }は、書き込まれませんでした。書き込み先のチートファイルがまだ開かれていないためです。
finding-cheat_line_before_section = 最初のセクションより前にあるスクリプト行またはアクション行{ $count }行は、何も書き込みませんでした。書き込み先のチートファイルがまだ開かれていないためです。
finding-section_replaced = このファイル内で、前にあるセクションと同じ名前のセクションが{ $count }個あり、そのチートファイルが前のものを置き換えました。
finding-section_replaced-example = { $line }行目（{ $earlier_line }行目のファイルを置き換え）
finding-section_file_not_created = セクションのチートファイルを作成できなかったため、変換はそこで止まりました。
finding-section_file_not_created-example = { $line }行目（{ $cause }）
finding-section_name_not_utf8 = UTF-8ではないセクション名が{ $count }個あります。このページでは、読めないバイトをそれぞれ{ "\uFFFD" }に置き換えてファイル名を付けます（コマンドライン版はバイトをそのまま残します）。
finding-section_name_empty = 名前が空のセクションが{ $count }個あり、そのチートファイルの名前は「.dat」になります。LinuxとmacOSでは、このようなファイルは通常のファイル一覧に表示されません。
finding-section_name_has_control = 制御文字を含むセクション名が{ $count }個あります。制御文字はそのままファイル名に入りますが、Windowsではこのような名前は使えません。
finding-input_ended_at_end_mark = ファイルはバイト0x1A（Ctrl-Z、ファイルの終わりを示す記号）で終わっています。古いシステムで作られたファイルによく見られる形です。{ $after ->
        [0] その後ろには何もありません。
       *[other] その後ろの{ $after }バイトは読み込まれていません。
    }
finding-line_in_pieces = 改行までが{ $piece }バイト以上ある行が{ $count }行あり、{ $piece }バイトずつに分けて、それぞれ1行として読み込みました。
finding-separator_without_terminator = 末尾の「 =-"/>」がないセクション区切りが{ $count }個あります。名前は閉じ引用符まで、引用符がなければ行末までとしました。
finding-cheat_start_without_terminator = 末尾の「">」がないチートの開始タグが{ $count }個あります。説明は次の引用符まで、引用符がなければ行末までとしました。
finding-cheat_without_pair = チート{ $cheats }個のうち{ $count }個には、アドレスと値がひとつも書き込まれませんでした。どのアクションからもアドレスと値が得られなかったためで、Pelagonでオンにしても何も起きません。
finding-input_empty = ファイルが空です。変換するものが何もありません。
finding-input_empty-advice = 選んだファイルは合っていますか？チートファイル（.xml）そのものを選び直してください。
finding-no_section = このファイルにはチートがありません。セクションとそのチートファイルの始まりとなる、<cheat desc="-= で始まる行がひとつもありません。
finding-no_section-advice = これはMESSのチートファイルですか？MESSのチートファイルには<cheat desc="-= ゲーム名 =-"/>のような行があり、それぞれの後ろにチートが続きます。
finding-cheats_without_section = このファイルにはチートが{ $cheats }個ありますが、それを入れるチートファイルを開くセクション区切りがないため、何も書き込まれませんでした。
finding-tag_behind_byte_order_mark = バイトオーダーマーク（一部のエディタが先頭に付けるバイトEF BB BF）で始まる行が{ $count }行あります。マークの後ろのタグが隠れてしまうため、その行はタグのない行として読み込みました。
finding-tag_behind_byte_order_mark-advice = ファイルを「UTF-8 with BOM」（BOM付きUTF-8）ではなく「UTF-8」で保存し直すか、マークを取り除いてから、もう一度変換してください。
finding-nothing_before_end_mark = ファイルの先頭がバイト0x1A（Ctrl-Z、ファイルの終わりを示す記号）で、変換プログラムにとってはそこでファイルが終わります。その後ろは読み込まれなかったため、何も作成されませんでした。
finding-nothing_before_end_mark-advice = 選んだファイルは合っていますか？チートがあるとしても、そのバイトより後ろです。
finding-input_is_web_page = このファイルはチートファイルではなくWebページです（<!DOCTYPE html>または<html>で始まっています）。チートファイルそのものではなく、それを表示していたページが保存されています。
finding-input_is_web_page-advice = ブラウザでチートファイルをテキストのまま表示して（コード共有サイトなら「Raw」ボタン）、それを保存してください。
finding-cheat_start_before_cheat_end = 上のチートが</cheat>で閉じられる前に始まっているチートが{ $count }個あります。チートファイルでは、両方の項目に同じ番号が付いてしまいます。
finding-cheat_start_before_cheat_end-example = { $line }行目（{ $earlier_line }行目のチートの中）
finding-cheat_start_before_cheat_end-advice = その行の上に、抜けている</cheat>を追加してください。
finding-cheat_start_in_run_script = 上のrunスクリプトが閉じられておらず（</script>がない）、その「1=On」の行がまだ終わっていないうちに始まっているチートが{ $count }個あります。そのチートの番号がその行の末尾に続けて書き込まれるため、上のチートの項目が壊れます。
finding-cheat_start_in_run_script-example = { $line }行目（{ $earlier_line }行目のrunスクリプトが閉じられていない）
finding-cheat_start_in_run_script-advice = その行の上に、抜けている</script>を追加してください。
finding-section_not_reached = 変換が止まった行より後ろにあるセクション{ $count }個には処理が届かず、そのチートファイルは作成されませんでした。
finding-section_not_reached-advice = 変換が止まった原因を直して、もう一度ファイルを変換してください。そうすれば、これらのセクションも作成されます。
finding-section_name_hidden = 名前が「.」で始まるセクションが{ $count }個あり、そのチートファイルの名前も「.」で始まります（「..」という名前のセクションは「...dat」になります）。LinuxとmacOSでは、このようなファイルは通常のファイル一覧に表示されません。
finding-script_start_in_run_script = チートがオンの間以外（オンにしたときやオフにしたときなど）に実行されるスクリプトのうち、runスクリプトがまだ閉じられていない（</script>がない）うちに始まっているものが{ $count }個あります。そのアクションは、チートがオンの間に実行されるかのように、チートの「1=On」の行に書き込まれました。
finding-script_start_in_run_script-example = { $line }行目（{ $earlier_line }行目のスクリプトの中）
finding-script_start_in_run_script-advice = 別のスクリプトが始まる前に、runスクリプトを</script>で閉じてください。
finding-run_script_start_in_run_script = 上のrunスクリプトが閉じられておらず（</script>がない）、その「1=On」の行がまだ終わっていないうちに始まっているrunスクリプトが{ $count }個あります。後から始まったrunスクリプトの「1=On,」がその行の末尾に続けて書き込まれたため、チートの項目が壊れます。
finding-run_script_start_in_run_script-example = { $line }行目（{ $earlier_line }行目のrunスクリプトが閉じられていない）
finding-run_script_start_in_run_script-advice = 後のrunスクリプトが始まる前に、抜けている</script>を追加してください。
finding-run_script_open_at_end = runスクリプトが閉じられておらず（</script>がない）、その「1=On」の行が途中のまま終わっているセクションが{ $count }個あります。そのチートファイルの最後の行には改行がなく、Pelagonが最後のチートを読み込めないおそれがあります。
finding-run_script_open_at_end-example = { $line }行目（{ $earlier_line }行目のrunスクリプトが閉じられていない）
finding-run_script_open_at_end-advice = runスクリプトの終わりに、抜けている</script>を追加してください。
finding-cheat_number_skipped = チートファイルで番号が飛んでいるチートの項目が{ $count }個あります。上にある</cheat>がどのチートも閉じていないためです（同じチートを二度閉じている、またはセクションの最初のチートより前に</cheat>がある）。
finding-cheat_number_skipped-example = { $line }行目（{ $earlier_line }行目の余分な</cheat>の後）
finding-cheat_number_skipped-advice = 余分な</cheat>を削除してください。
finding-run_script_outside_cheat = アドレスと値を書き込んだアクションのうち、そのアクションと同じチートの中で始まっていないrunスクリプトにあるものが{ $count }個あります（そのrunスクリプトは、前のチートで始まったまま</script>で閉じられていないか、どのチートの中にもありません）。そのアドレスと値は、そのrunスクリプトが属していないチートの項目か、チートファイルの最初の項目より前に入りました。
finding-run_script_outside_cheat-example = { $cheat_line ->
        [0] { $line }行目（{ $earlier_line }行目のrunスクリプトの中、最初の項目より前へ）
       *[other] { $line }行目（{ $earlier_line }行目のrunスクリプトの中、{ $cheat_line }行目のチートの項目へ）
    }
finding-run_script_outside_cheat-advice = runスクリプトはそれぞれ、属するチートの中で</script>によって閉じてください。
finding-section_name_not_on_windows = Windowsではファイル名として使えないセクション名が{ $count }個あります（拡張子が付いたものも含めたCON、NUL、COM1、LPT1のようなデバイス名や、< > : " | ? *のいずれかの文字または制御文字を含む名前）。チートファイルはここでは作成されますが、Windowsでは、ZIPを展開するときも含めて受け付けられません。
finding-section_name_not_on_windows-advice = ファイルを配布したりWindowsで展開したりする前に、XMLファイルのその行で、セクションの名前を変えてください。
finding-section_name_case_twin = 前にあるセクションの名前と大文字・小文字だけが違うセクション名が{ $count }個あります。ここでは別々のチートファイルになりますが、Windowsでは2つの名前が同じファイルを指すため、後のファイルが前のファイルを置き換えます。
finding-section_name_case_twin-example = { $line }行目（{ $earlier_line }行目と大文字・小文字だけが違う）
finding-section_name_case_twin-advice = XMLファイルで、2つのセクションのどちらかの名前を変えてください。
finding-action_outside_run_script = チートがオンの間以外（オンにしたときやオフにしたときなど）に実行されるアクション{ $count }個を省きました。このようなアクションは常に省かれます。Pelagonが扱うのは、チートがオンの間に書き込む内容だけだからです。
finding-names_unchecked = このファイルはセクションが多すぎて、名前を覚えておくメモリが足りなくなりました。後のほうのセクションは前のセクションと名前が重なっていないか確認できていないため、ここに何も表示されないまま、ファイルが別のファイルを置き換えている可能性があります。
# 見つかったことの最初の数行：「例：3行目：<code>、9行目：<code>。」
examples-first = 例：{ $where }
examples-next = 、{ $where }
examples-end = 。

## セクションのチートファイルを作成できなかった理由（原因ごとに変換プログラムでの名前で）

cause-name_holds_slash = セクション名に「/」が含まれていて、Cheatsフォルダの外を指してしまう
cause-name_holds_backslash = セクション名に「\」が含まれていて、Cheatsフォルダの外を指してしまう
cause-name_holds_nul = セクション名にNULバイトが含まれていて、そこでファイル名が終わってしまう
cause-name_special_on_windows = セクション名が、Windowsでデバイス用に予約されている名前であるか、「:」を含んでいる
cause-cheats_not_a_folder = フォルダがあるべき場所に、Cheatsという名前のファイルがある
cause-folder_in_the_way = ファイルがあるべき場所に、同じ名前のフォルダがある
cause-device_in_the_way = ファイルがあるべき場所にあるのはファイルではなくデバイスだと、システムが報告した
cause-permission_denied = ファイルの書き込みがシステムに拒否された
cause-name_too_long = セクション名が、ファイル名に使える長さを超えている
cause-name_not_taken = セクション名に、ファイル名に使えない文字が含まれている
cause-disk_full = ディスクがいっぱい
cause-other = ファイルを作成できなかった

## ファイルの変換がどう終わったか（結果ごとに変換プログラムでの名前で）

outcome-converting = 未完了
outcome-converted = 変換完了
outcome-input_not_read = ファイルを最後まで読み込めなかった
outcome-section_not_created = セクションのチートファイルを作成できなかった
outcome-output_not_written = チートファイルを最後まで書き込めなかった
outcome-input_not_opened = ファイルを開けなかった
cause-input_not_read = ファイルを最後まで読み込めませんでした。選んだ後でファイルが移動された、名前が変わった、または内容が変わった可能性があります。もう一度選んでください。
cause-input_not_opened = ファイルを開けませんでした。選んだ後でファイルが移動された、名前が変わった、または削除された可能性があります。もう一度選んでください。
cause-on-line = 原因（{ $line }行目）：{ $cause }。
cause-name-needs-change = 別のフォルダを選んでも解決しません。XMLファイルで、このセクションの名前を変える必要があります。
program-note-name = 下に示すコマンドライン版のメッセージは、原因にかかわらず、作成できなかったチートファイルのどれにも同じ対処を勧めています。今回は上に書いたとおり、別のフォルダを選んでも解決しません。

## 各ファイルの状態：見出し、一番上の行の集計、数の表示

# 一番上の行で状態ごとのファイル数を数える：「ファイル3個：完了1個、中断1個。」
state-counted-ended_early = 途中終了{ $count }個
state-counted-stopped = 中断{ $count }個
state-counted-nothing_made = 何も作成されなかったもの{ $count }個
state-counted-nothing_kept = 何も残らなかったもの{ $count }個
state-counted-part_kept = チートが欠けたもの{ $count }個
state-counted-cheats_do_nothing = 効果のないチートを含むもの{ $count }個
state-counted-ready = 完了{ $count }個
state-counted-not_converted = 未変換{ $count }個
# { $states } は数えた状態を並べたもの。
state-count = ファイル{ $count }個：{ $states }。
state-ready = 完了
# 「停止」を押して人が止めたファイルと、変換がエラーのため自ら途中で
# 終わったファイル：別々の状態で、それぞれ別の言葉で言う。
state-stopped-by-stop = 中断：変換中に「停止」が押された
# { $outcome } は outcome- のメッセージのどれか。
state-ended_early = 途中終了：{ $outcome }
state-ended_early-failed = 途中終了：変換に失敗した
# { $why } は nothing-made- のメッセージのどれか。
state-nothing_made = 作成なし：{ $why }
state-nothing_kept = { $files ->
        [1] 残りなし：このファイルのチートファイルは後のファイルに置き換えられた
       *[other] 残りなし：このファイルのチートファイル{ $files }個は、すべて後のファイルに置き換えられた
    }
# { $why } は part-kept-lost か part-kept-replaced。
state-part_kept = 一部欠落：{ $why }
# { $what } は do-nothing- のメッセージのどれか。
state-cheats_do_nothing = 作成済み、ただし{ $what }
state-not_converted = 未変換：順番が来る前に「停止」が押された
nothing-made-not-read = 何も読み込まれなかった
nothing-made-web-page = チートファイルではなくWebページ
nothing-made-empty = ファイルが空
nothing-made-end-mark = 先頭がバイト0x1A（Ctrl-Z、ファイルの終わりを示す記号）で、そこでファイルが終わっている
nothing-made-byte-order-mark = セクション区切りがバイトオーダーマークに隠れている
nothing-made-cheats-without-section = チート{ $cheats }個を入れるセクションがない
nothing-made-no-section = チートのセクションがひとつもない
# ファイルにあったチート { $read } 個のうち { $lost } 個が結果に入っていない。
# すべてではなく一部：{ $read } 個のうち { $lost } 個。
part-kept-lost = チート{ $read }個のうち{ $lost }個が結果に入っていない
part-kept-all-lost = { $read ->
        [1] このファイルのチートは結果に入っていない
       *[other] このファイルのチート{ $read }個は、どれも結果に入っていない
    }
part-kept-replaced = チートファイル{ $files }個のうち{ $replaced }個が後のファイルに置き換えられた
do-nothing-no-cheat = チートがひとつも入っていない
do-nothing-all = { $cheats ->
        [1] そのチートはPelagonで効果がない
       *[other] チート{ $cheats }個のどれもPelagonで効果がない
    }
do-nothing-some = チート{ $cheats }個のうち{ $idle }個はPelagonで効果がない
counts-read-before-stop = 停止までに{ $lines }行を読み込み：セクション{ $sections }個、チート{ $cheats }個
counts-stopped = 途中終了までに{ $lines }行を読み込み、チートファイル{ $files }個が残った
counts-lines = { $lines }行
counts-made = チートファイル{ $files }個、チート{ $cheats }個
counts-kept = チートファイル{ $files }個、チート{ $cheats }個が残った
stopped-unfinished = { $line }行目のセクションのチートファイル{ $name }は、完成しなかったため結果に入っていません。
stopped-completed = 停止までに完成したチートファイル{ $files }個は残してあります。
stopped-advice = このファイルのすべてを結果に入れるには、上のボタンで最初からもう一度まるごと変換してください。
cheat-file-cheats = チート{ $cheats }個

## 一括変換だけがわかること：2つのファイルから同じ名前のチートファイルができた

replaced-by-later = { $all ->
        [yes] { $replaced ->
            [1] このファイルのチートファイルは
           *[other] このファイルのチートファイル{ $replaced }個はすべて
        }
       *[no] このファイルのチートファイル{ $files }個のうち{ $replaced }個は
    }、同じ名前のセクションを持つ、この一括変換の後のほうのファイルに置き換えられました。そのため、そのチートは結果に入っていません。
replaced-by-later-advice = XMLファイルで2つのセクションのどちらかの名前を変えるか、ファイルを1つずつ、それぞれ別の結果として変換してください。
replaced-by-later-example = { $line }行目の{ $name }（{ $by_file }の{ $by_line }行目で置き換え）
replaced-earlier = セクション{ $count }個が、この一括変換で前のファイルが作ったのと同じ名前のチートファイルを作り、それを置き換えました。
replaced-earlier-example = { $line }行目の{ $name }（{ $of_file }の{ $of_line }行目のファイルを置き換え）

## 結果の一番上の行

# 「チートファイル4個、チート40個。」
kept-cheats = チートファイル{ $files }個、チート{ $cheats }個。
kept-cheats-idle = チートファイル{ $files }個、チート{ $cheats }個（うち{ $idle }個はPelagonで効果がありません）。
# { $heading } は見出しに出るファイルの状態。
one-file-heading = { $heading }。
one-file-stopped-none = それまでに完成したチートファイルはありません。
one-file-stopped-kept = それまでに完成したチートファイル{ $files }個は使えます。
# { $cheats } は kept-cheats か kept-cheats-idle。
ready = 完了：{ $cheats }
# { $what } は do-nothing- のメッセージのどれか。
one-file-made-idle = チートファイル{ $files }個を作成しました（ただし、{ $what }）。
one-file-made-empty = { $files ->
        [1] チートファイル{ $files }個を作成しましたが、チートがひとつも入っていません。
       *[other] チートファイル{ $files }個を作成しましたが、どれにもチートがひとつも入っていません。
    }
# 変換が途中終了したファイルについての、一番上の行：どこで、なぜ、何が
# 失われ、どうすればよいか。{ $why } は cause- のメッセージか、outcome- の
# メッセージのどれか。
ended-early-at = { $name }の変換は、{ $line }行目で途中終了しました。原因：{ $why }。
# { $outcome } は outcome- のメッセージのどれか。
ended-early-unread = { $name }の変換は途中終了しました。原因：{ $outcome }。
ended-early-unreached = { $sections ->
        [1] その行より後ろのセクションには処理が届かず、そのチートファイルは作成されませんでした。
       *[other] その行より後ろのセクション{ $sections }個には処理が届かず、それらのチートファイルは作成されませんでした。
    }
ended-early-rename = ファイルの{ $line }行目で、そのセクションの名前を変えてから、もう一度ファイルを変換してください。
ended-early-again = その原因を直してから、もう一度ファイルを変換してください。
ended-early-more = ほかにもファイル{ $count }個が途中終了しました。下をご覧ください。
stopped-while-converting = { $name }の変換中に中断しました。
stopped-while-converting-of = { $name }（{ $count }個中{ $number }個目）の変換中に中断しました。
stopped-none-kept = 停止までに完成したチートファイルはありません。
stopped-kept = 停止までに完成したチートファイル{ $files }個は残してあります。
see-below = 確認が必要な点を下に示します。
nothing-needs-look = 確認が必要なものはありません。
# { $names } は最初のいくつかの名前か、names-and-more。
files-need-look = 確認が必要なファイルが{ $count }個あります：{ $names }。
zip-not-offered = Cheats.zipは用意できません。通常のzipに入るのは、ファイル{ $files }個、{ $gibibytes } GiBまでです。ファイルを個別にダウンロードしてください。
result-for-one = { $name }の結果です。
result-for-many = ファイル{ $count }個の結果です：{ $names }。
# { $example } は …\Pelagon\Cheats\Game.dat のようなパス。
next-step-folder = Pelagonは、自身のフォルダの中にあるCheatsという名前のフォルダからチートファイルを読み込みます。
next-step-folder-example = Pelagonは、自身のフォルダの中にあるCheatsという名前のフォルダからチートファイルを読み込みます（例：{ $example }）。
# { $nested } は Cheats\Cheats（または Cheats/Cheats）というパス。
next-step-zip = Cheats.zipにはこのフォルダが入っています。Pelagonのフォルダ（Cheatsがある、またはこれから置くフォルダ）に展開すると、中のファイルがそこにあるほかのファイルに加わります。ただし、Cheatsの中には展開しないでください。{ $nested }ができてしまい、Pelagonはそれを読み込みません。
next-step-save = 「フォルダに保存…」では、Pelagonのフォルダか、Cheatsフォルダそのものを選びます。ファイルはそのCheatsフォルダに保存されます。
next-step-save-or-download = 「フォルダに保存…」では、Pelagonのフォルダか、Cheatsフォルダそのものを選びます。ファイルはそのCheatsフォルダに保存されます。または、下からファイルを1つずつダウンロードしてください。

## 選んだファイルのうち外したもの

# { $names } は最初のいくつかの名前か、names-and-more。
folder-without-xml = フォルダに.xmlファイルがないため、何も変換していません。
folder-without-xml-others = フォルダに.xmlファイルがないため（ほかのファイル{ $count }個はスキップ：{ $names }）、何も変換していません。
folder-skipped = .xmlではないファイル{ $count }個をスキップしました：{ $names }。

## 状態の行と、変換中の表示

status-loading = 変換プログラムを読み込んでいます…
status-ready = 準備ができました。チートファイルを選んでください。
status-converting-one = { $name }を変換しています…
status-converting = ファイル{ $count }個を変換しています…
status-converting-rest = { $name }以降のファイル{ $count }個を変換しています…
status-nothing-to-convert = 変換するものがありません。チートファイル（.xml）か、それを含むフォルダを選ぶか、ドロップしてください。
status-unsupported-workers = このページを使うには、WebAssemblyとWeb Workersに対応したブラウザ（最新のChromium、Firefox、Edge、またはSafari 16.4以降）が必要です。コマンドライン版のmess2pelagonなら、ブラウザがなくても同じファイルを変換できます。
status-unsupported-simd = このページを使うには、WebAssembly SIMDに対応したブラウザ（最新のChromium、Firefox、Edge、またはSafari 16.4以降）が必要です。コマンドライン版のmess2pelagonなら、ブラウザがなくても同じファイルを変換できます。
# { $error } はブラウザが付けた失敗の名前（NotReadableError など）。
status-drop-unreadable = ドロップされたものを読み込めませんでした（{ $error }）。代わりに「フォルダを選ぶ…」でフォルダを選べます。
# { $error } はブラウザ自身の言葉で、そのまま表示する。
status-not-loaded = 変換プログラムを読み込めませんでした：{ $error }
status-converter-stopped = 変換プログラムが停止しました：{ $error }
status-converter-stopped-unknown = 変換プログラムが停止しました：ワーカーでエラーが発生しました
reading-one = { $name }を読み込み中
reading-of = { $name }を読み込み中（{ $count }個中{ $number }個目）
# { $read } と { $total } は「12.3 MB」のようなサイズ。
read-of = { $read } / { $total }
read-so-far = { $read }読み込み済み
convert-not-converted = 未変換のファイル{ $count }個を変換
convert-again = { $name }を最初からもう一度変換
convert-again-and-rest = { $name }を最初からもう一度変換し、未変換のファイル{ $count }個も変換

## 結果の一覧と、表示中のファイル

# ファイルマネージャーと同じ単位：1 kB は 1,000 バイト。
size-bytes = { $bytes }バイト
size-kilobytes = { NUMBER($size, minimumFractionDigits: 1, maximumFractionDigits: 1) } kB
size-megabytes = { NUMBER($size, minimumFractionDigits: 1, maximumFractionDigits: 1) } MB
size-gigabytes = { NUMBER($size, minimumFractionDigits: 1, maximumFractionDigits: 1) } GB
page-one = 全{ $count }個中{ $number }個目のファイル
page-range = 全{ $count }個中{ $first }～{ $last }個目のファイル
batch-heading = 各ファイルの内容（ファイル{ $count }個）
batch-heading-stopped = 各ファイルの内容（ファイル{ $count }個、うち途中で中断した{ $stopped }個を先頭に表示）
batch-heading-not-converted = 各ファイルの内容（ファイル{ $count }個、うち未変換{ $not_converted }個）
batch-heading-stopped-not-converted = 各ファイルの内容（ファイル{ $count }個、うち途中で中断した{ $stopped }個を先頭に表示、未変換{ $not_converted }個）
files-heading = 作成したチートファイル（{ $count }個）：選ぶと中身を表示します
# ファイルの見出し：「a.xml — 完了 · チートファイル1個、チート12個。確認が必要です。」
needs-look = 確認が必要です。
nothing-in-it-needs-look = このファイルには、確認が必要なものはありません。
program-says = コマンドライン版の出力（終了ステータス{ $status }）
download = ダウンロード
download-file = { $name }をダウンロード
# { $cheats } は cheat-file-cheats、{ $size } はサイズ。
file-entry-counts = （{ $cheats }）
file-entry-counts-size = （{ $cheats }、{ $size }）
viewer-size-part = { $size }。最初の{ $shown }を表示しています。残りはファイルをダウンロードしてご覧ください。

## フォルダへの保存

saving-no-folder = フォルダが選ばれなかったため、何も保存していません。
# { $error } はブラウザ自身の言葉で、そのまま表示する。
saving-folder-not-opened = フォルダを開けませんでした（{ $error }）。何も保存していません。
saving-looking = { $where }の中を確認しています…
saving-would-replace = 次のファイル{ $count }個はすでに{ $where }にあるため、保存すると置き換えられます：
saving-nothing-replaced = 何も保存していません。置き換えたファイルはありません。
saving-one-of = { $where }に保存しています（{ $count }個中{ $number }個目）…
saving-saved = { $where }にファイル{ $count }個を保存しました。
saving-saved-some = { $where }にファイル{ $count }個中{ $saved }個を保存しました。次の{ $failed }個は保存できませんでした：
saving-not-saved = { $name }：保存できませんでした（{ $error }）
# { $folder } は選んだフォルダの名前。
saving-cheats-not-made = { $folder }の中にCheatsフォルダを作成できませんでした（{ $error }）。何も保存していません。
saving-cheats-not-made-unnamed = 選んだフォルダの中にCheatsフォルダを作成できませんでした（{ $error }）。何も保存していません。
