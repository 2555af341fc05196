# The page's words in Traditional Chinese as Taiwan writes them, from en.ftl.
# Chinese has one plural category: a select on a number keeps [1] only where
# a single one reads better alone. No space between a number and its word:
# a word joiner (U+2060) keeps them together.

## The page itself

page-title = mess2pelagon：將 MESS XML 金手指轉換成 Pelagon 金手指檔案
page-heading = 將 MESS XML 金手指轉換成 Pelagon 金手指檔案
page-intro = 請選擇 MESS 模擬器 XML 格式的金手指檔案。每個區段會轉換成一個 Pelagon 讀取的 { $dat } 金手指檔案，可打包成 { $zip } 下載；瀏覽器支援的話，也能直接儲存到 Pelagon 的資料夾。
page-privacy = 您的檔案不會離開這台電腦：轉換就在這個網頁裡進行，使用的轉換器與命令列程式 { $program } 相同。不會上傳任何東西，沒有網路也能使用。
language-label = 語言
choose-files = 選擇檔案…
choose-folder = 選擇資料夾…
drop-hint = 請選擇 MESS XML 格式（{ $xml }）的金手指檔案，或含有這些檔案的資料夾；也可以直接拖放到本頁任何地方。多個檔案會依列出的順序轉換，全部放進同一個 { $cheats } 資料夾。
choice-replaces = 重新選擇時，下方的結果會被取代。
stop = 停止
drop-refused = 正在轉換中，拖放的檔案沒有被接受。請等轉換完成後再拖放一次，或先按「停止」。
result-title = 結果
download-zip = 下載 Cheats.zip
save-into-folder = 儲存到資料夾…
saving-title = 儲存到資料夾
save-replace = 取代這些檔案
save-cancel = 取消
previous-page = 上一頁
next-page = 下一頁
viewer-close = 關閉
page-footer = 名稱與說明都照 XML 檔案中的原樣複製：產生的檔案與命令列程式 { $program } 從同一個檔案產生的完全相同。

## Numbers and lists

names-and-more = { $names } 及其他⁠{ $more }⁠個
line = 第⁠{ $line }⁠行
quoted-name = 「{ $name }」

## What the account of a file found, by the converter's name for each kind

cheat-names = （最前面幾組：{ $names }）
place-for-cheats-advice = 請在第一組金手指上方加上一行，例如 <cheat desc="-= 遊戲名稱 =-"/>：這一行決定其下的金手指要放進哪個金手指檔案。
finding-action_without_pair = 在金手指開啟期間執行的⁠{ $actions }⁠個動作中，有⁠{ $count }⁠個沒有提供位址和數值，已被省略。
finding-action_without_pair-advice = 這類動作以 maincpu.pb@ADDRESS=VALUE 的形式提供位址，而 Pelagon 的金手指檔案無法容納這種寫法：位址和數值位於前⁠{ $skipped }⁠個字元之後的動作才能轉換，例如 { $example }。
finding-action_without_pair-advice-skipped = 如果動作的位址落在 <action> 之後、會被略過的前⁠{ $skipped }⁠個字元之內，請把位址移到這些字元後面，例如 { $example }。
finding-number_past_window = 有⁠{ $count }⁠個動作提供了位址和數值，但金手指寫入的與該行所寫的不同：有數字超出讀取範圍（只讀取⁠{ $window }⁠個字元），或數值在「0x」中間被截斷，或帶有正負號。
finding-number_past_window-advice = 最多⁠6⁠位數的位址、「=」和最多⁠2⁠位數的數值，都能完整讀入。
finding-cheat_line_before_section-cheats = 有⁠{ $count }⁠組金手指位於第一個區段之前，沒有寫入：這時還沒有為它們開啟任何金手指檔案{ $names }。
finding-cheat_line_before_section = 有⁠{ $count }⁠行腳本或動作位於第一個區段之前，沒有寫入任何內容：這時還沒有為它們開啟任何金手指檔案。
finding-section_replaced = 有⁠{ $count }⁠個區段與本檔案中較早的區段同名，其金手指檔案取代了較早的那一個。
finding-section_replaced-example = 第⁠{ $line }⁠行取代了第⁠{ $earlier_line }⁠行的檔案
finding-section_file_not_created = 有一個區段的金手指檔案無法建立，轉換就停在那裡。
finding-section_file_not_created-example = 第⁠{ $line }⁠行：{ $cause }
finding-section_name_not_utf8 = 有⁠{ $count }⁠個區段名稱不是 UTF-8：本頁為其檔案命名時，會以 { "\uFFFD" } 取代每個無法解讀的位元組，而命令列程式會保留原本的位元組。
finding-section_name_empty = 有⁠{ $count }⁠個區段的名稱是空的，因此其金手指檔案名為「.dat」：Linux 和 macOS 在一般的檔案列表中會隱藏這種檔案。
finding-section_name_has_control = 有⁠{ $count }⁠個區段名稱含有控制字元，這個字元會原樣寫進檔名：Windows 不接受這種檔名。
finding-input_ended_at_end_mark = 檔案以一個 0x1A 位元組（Ctrl-Z，檔案結尾記號）作結，早期系統的檔案多半如此：{ $after ->
        [0] 它後面沒有任何內容。
       *[other] 它後面的⁠{ $after }⁠個位元組沒有讀取。
    }
finding-line_in_pieces = 有⁠{ $count }⁠行在換行字元之前就有⁠{ $piece }⁠個位元組以上，因此被切成每段⁠{ $piece }⁠位元組來讀取，每一段都當成獨立的一行。
finding-separator_without_terminator = 有⁠{ $count }⁠個區段分隔行缺少結尾的「 =-"/>」：名稱取到結尾的引號為止，後面沒有引號時就取到行尾。
finding-cheat_start_without_terminator = 有⁠{ $count }⁠個金手指開頭標籤缺少結尾的「">」：說明取到下一個引號為止，後面沒有引號時就取到行尾。
finding-cheat_without_pair = { $cheats }⁠組金手指中，有⁠{ $count }⁠組沒有寫入任何位址和數值：其動作都沒有提供位址和數值，因此在 Pelagon 中開啟後不會有任何作用。
finding-input_empty = 檔案是空的：裡面沒有可以轉換的內容。
finding-input_empty-advice = 這是您要的檔案嗎？請重新選擇金手指檔案本身（.xml）。
finding-no_section = 檔案中沒有金手指：沒有任何一行以 <cheat desc="-= 開頭，而區段及其金手指檔案正是由這樣的一行開始。
finding-no_section-advice = 這是 MESS 的金手指檔案嗎？這種檔案會有像 <cheat desc="-= 遊戲名稱 =-"/> 這樣的行，每一行後面接著該區段的金手指。
finding-cheats_without_section = 檔案中有⁠{ $cheats }⁠組金手指，但沒有區段分隔行為它們開啟金手指檔案，所以一組也沒有寫入。
finding-tag_behind_byte_order_mark = 有⁠{ $count }⁠行以位元組順序記號（BOM，也就是某些編輯器放在最前面的位元組 EF BB BF）開頭，這個記號擋住了後面的標籤：這些行被當成完全沒有標籤。
finding-tag_behind_byte_order_mark-advice = 請把檔案存成「UTF-8」而不是「UTF-8 with BOM」，或刪除這個記號，然後重新轉換。
finding-nothing_before_end_mark = 檔案以一個 0x1A 位元組（Ctrl-Z，檔案結尾記號）開頭，對轉換器來說檔案就此結束：後面的內容都沒有讀取，所以什麼也沒有產生。
finding-nothing_before_end_mark-advice = 這是您要的檔案嗎？如果裡面有金手指，也都在這個位元組後面。
finding-input_is_web_page = 這個檔案是網頁（以 <!DOCTYPE html> 或 <html> 開頭），不是金手指檔案：存下來的是顯示金手指檔案的那個網頁，而不是檔案本身。
finding-input_is_web_page-advice = 請在瀏覽器中開啟金手指檔案的純文字檢視（在程式碼託管網站上，就是它的「Raw」按鈕），再儲存那個頁面。
finding-cheat_start_before_cheat_end = 有⁠{ $count }⁠組金手指在上方的金手指以 </cheat> 結束之前就開始了：兩筆記錄在金手指檔案中的編號相同。
finding-cheat_start_before_cheat_end-example = 第⁠{ $line }⁠行，在第⁠{ $earlier_line }⁠行的金手指之內
finding-cheat_start_before_cheat_end-advice = 請在該行上方補上缺少的 </cheat>。
finding-cheat_start_in_run_script = 有⁠{ $count }⁠組金手指開始時，上方 run 腳本的「1=On」行還沒結束（缺少 </script>）：金手指的編號被接著寫到那一行的末尾，上方金手指的記錄因此損壞。
finding-cheat_start_in_run_script-example = 第⁠{ $line }⁠行，此時第⁠{ $earlier_line }⁠行的 run 腳本尚未結束
finding-cheat_start_in_run_script-advice = 請在該行上方補上缺少的 </script>。
finding-section_not_reached = 有⁠{ $count }⁠個區段位於轉換停止的那一行之後：轉換沒有進行到那裡，也沒有為其產生金手指檔案。
finding-section_not_reached-advice = 請修正讓轉換停止的問題，再重新轉換這個檔案：這些區段也就會一起產生。
finding-section_name_hidden = 有⁠{ $count }⁠個區段名稱以「.」開頭，其金手指檔案的名稱也是如此（名為「..」的區段會產生「...dat」）：Linux 和 macOS 在一般的檔案列表中會隱藏這種檔案。
finding-script_start_in_run_script = 有⁠{ $count }⁠個不在金手指開啟期間執行的腳本（例如在開啟或關閉時執行的），在 run 腳本還沒結束時就開始了（缺少 </script>）：其動作被寫進了金手指的「1=On」行，彷彿是在金手指開啟期間執行的。
finding-script_start_in_run_script-example = 第⁠{ $line }⁠行，在第⁠{ $earlier_line }⁠行開始的 run 腳本中
finding-script_start_in_run_script-advice = 請在另一個腳本開始之前，用 </script> 結束 run 腳本。
finding-run_script_start_in_run_script = 有⁠{ $count }⁠個 run 腳本開始時，上方 run 腳本的「1=On」行還沒結束（缺少 </script>）：新腳本自己的「1=On,」被接著寫到那一行的末尾，金手指的記錄因此損壞。
finding-run_script_start_in_run_script-example = 第⁠{ $line }⁠行，此時第⁠{ $earlier_line }⁠行的 run 腳本尚未結束
finding-run_script_start_in_run_script-advice = 請在後面的 run 腳本開始之前，補上缺少的 </script>。
finding-run_script_open_at_end = 有⁠{ $count }⁠個區段結束時，run 腳本的「1=On」行仍未結束（缺少 </script>）：其金手指檔案的最後一行沒有換行，Pelagon 可能讀不到最後一組金手指。
finding-run_script_open_at_end-example = 第⁠{ $line }⁠行，此時第⁠{ $earlier_line }⁠行的 run 腳本仍未結束
finding-run_script_open_at_end-advice = 請在 run 腳本結束的地方補上缺少的 </script>。
finding-cheat_number_skipped = 有⁠{ $count }⁠組金手指的記錄在金手指檔案中跳過了一個編號，因為上方有個 </cheat> 沒有結束任何金手指（同一組金手指結束了兩次，或 </cheat> 出現在區段的第一組金手指之前）。
finding-cheat_number_skipped-example = 第⁠{ $line }⁠行，在第⁠{ $earlier_line }⁠行多出的 </cheat> 之後
finding-cheat_number_skipped-advice = 請刪除多出的 </cheat>。
finding-run_script_outside_cheat = 有⁠{ $count }⁠個動作寫入了位址和數值，但它們所屬的 run 腳本並不是在它們所在的那組金手指中開始的（該 run 腳本開始於較早的金手指且從未以 </script> 結束，或位於任何金手指之外）：這些位址和數值被寫進了另一組與該 run 腳本無關的金手指的記錄，或寫在金手指檔案的第一筆記錄之前。
finding-run_script_outside_cheat-example = { $cheat_line ->
        [0] 第⁠{ $line }⁠行，在第⁠{ $earlier_line }⁠行的 run 腳本中，寫在第一筆記錄之前
       *[other] 第⁠{ $line }⁠行，在第⁠{ $earlier_line }⁠行的 run 腳本中，寫進第⁠{ $cheat_line }⁠行那組金手指的記錄
    }
finding-run_script_outside_cheat-advice = 請在每個 run 腳本所屬的金手指之內，用 </script> 結束它。
finding-section_name_not_on_windows = 有⁠{ $count }⁠個區段名稱在 Windows 上不能當檔名（CON、NUL、COM1、LPT1 這類裝置名稱，加上副檔名也一樣，或是含有 < > : " |⁠ ? * 其中之一或控制字元的名稱）：其金手指檔案在這裡可以產生，但 Windows 會拒絕，在 Windows 上解壓縮也一樣。
finding-section_name_not_on_windows-advice = 在分享這些檔案或在 Windows 上解壓縮之前，請到 XML 檔案中該區段所在的那一行修改區段名稱。
finding-section_name_case_twin = 有⁠{ $count }⁠個區段名稱與較早某個區段的名稱只差在大小寫：在這裡各自產生金手指檔案，但在 Windows 上兩個名稱是同一個檔案，後面的會取代前面的。
finding-section_name_case_twin-example = 第⁠{ $line }⁠行，與第⁠{ $earlier_line }⁠行只差在大小寫
finding-section_name_case_twin-advice = 請在 XML 檔案中替兩個區段之一改名。
finding-action_outside_run_script = 有⁠{ $count }⁠個不在金手指開啟期間執行的動作（例如在開啟或關閉時執行的）被省略了，這類動作一律省略：Pelagon 只保留金手指開啟期間寫入的內容。
finding-names_unchecked = 這個檔案的區段太多，記錄區段名稱的記憶體已經用完：後面的區段沒有檢查是否用了前面區段的名稱，所以可能有檔案取代了另一個檔案，這裡卻沒有任何提示。
examples-first = 例如，{ $where }
examples-next = ；{ $where }
examples-end = 。

## Why a section's cheat file could not be made, by the converter's name for each cause

cause-name_holds_slash = 區段名稱含有「/」，會指到 Cheats 資料夾之外
cause-name_holds_backslash = 區段名稱含有「\」，會指到 Cheats 資料夾之外
cause-name_holds_nul = 區段名稱含有 NUL 位元組，它會截斷檔名
cause-name_special_on_windows = 區段名稱是 Windows 保留給裝置的名稱，或含有「:」
cause-cheats_not_a_folder = 應該是資料夾的位置上有一個名為 Cheats 的檔案
cause-folder_in_the_way = 應該是檔案的位置上有一個同名的資料夾
cause-device_in_the_way = 系統表示應該是檔案的位置上是一個裝置，而不是檔案
cause-permission_denied = 系統不允許寫入這個檔案
cause-name_too_long = 區段名稱超過檔名允許的長度
cause-name_not_taken = 區段名稱含有檔名不能使用的字元
cause-disk_full = 磁碟已滿
cause-other = 無法建立這個檔案

## What ended a file's conversion, by the converter's name for each outcome

outcome-converting = 尚未完成
outcome-converted = 已轉換
outcome-input_not_read = 檔案無法讀到結尾
outcome-section_not_created = 有一個區段的金手指檔案無法建立
outcome-output_not_written = 有一個金手指檔案無法完整寫入
outcome-input_not_opened = 無法開啟檔案
cause-input_not_read = 檔案無法讀到結尾：選擇之後，它可能被移動、重新命名或修改過。請重新選擇。
cause-input_not_opened = 無法開啟檔案：選擇之後，它可能被移動、重新命名或刪除了。請重新選擇。
cause-on-line = 原因：在第⁠{ $line }⁠行，{ $cause }。
cause-name-needs-change = 換哪個資料夾都沒有用：需要在 XML 檔案中替這個區段改名。
program-note-name = 下方是命令列程式的訊息；不論原因為何，它對每個無法建立的金手指檔案都給同樣的建議。但就這個檔案而言，如上所述，換哪個資料夾都沒有用。

## Each file's state: in its heading, in the top line's counts, in its numbers

state-counted-ended_early = { $count }⁠個提早結束
state-counted-stopped = { $count }⁠個已停止
state-counted-nothing_made = { $count }⁠個沒有產生任何檔案
state-counted-nothing_kept = { $count }⁠個沒有保留任何檔案
state-counted-part_kept = { $count }⁠個有金手指被省略
state-counted-cheats_do_nothing = { $count }⁠個含有不起作用的金手指
state-counted-ready = { $count }⁠個就緒
state-counted-not_converted = { $count }⁠個未轉換
state-count = { $count }⁠個檔案：{ $states }。
state-ready = 就緒
state-stopped-by-stop = 已停止：轉換途中按下了「停止」
state-ended_early = 提早結束：{ $outcome }
state-ended_early-failed = 提早結束：轉換失敗
state-nothing_made = 沒有產生任何檔案：{ $why }
state-nothing_kept = { $files ->
        [1] 沒有保留任何檔案：它的金手指檔案被後面的檔案取代了
       *[other] 沒有保留任何檔案：它的⁠{ $files }⁠個金手指檔案都被後面的檔案取代了
    }
state-part_kept = 部分保留：{ $why }
state-cheats_do_nothing = 已產生，但{ $what }
state-not_converted = 未轉換：還沒輪到它就按下了「停止」
nothing-made-not-read = 沒有讀取到任何內容
nothing-made-web-page = 這是網頁，不是金手指檔案
nothing-made-empty = 檔案是空的
nothing-made-end-mark = 開頭就是 0x1A 位元組（Ctrl-Z，檔案結尾記號），檔案就此結束
nothing-made-byte-order-mark = 區段分隔行被位元組順序記號擋住了
nothing-made-cheats-without-section = { $cheats ->
        [1] 其中的金手指沒有可放入的區段
       *[other] 其中的⁠{ $cheats }⁠組金手指都沒有可放入的區段
    }
nothing-made-no-section = 其中沒有任何金手指區段
part-kept-lost = 它的⁠{ $read }⁠組金手指中有⁠{ $lost }⁠組不在結果中
part-kept-all-lost = { $read ->
        [1] 它的金手指不在結果中
       *[other] 它的⁠{ $read }⁠組金手指都不在結果中
    }
part-kept-replaced = 它的⁠{ $files }⁠個金手指檔案中有⁠{ $replaced }⁠個被後面的檔案取代了
do-nothing-no-cheat = 其中沒有金手指
do-nothing-all = { $cheats ->
        [1] 其中的金手指在 Pelagon 中不起作用
       *[other] 其中的⁠{ $cheats }⁠組金手指在 Pelagon 中都不起作用
    }
do-nothing-some = { $cheats }⁠組金手指中有⁠{ $idle }⁠組在 Pelagon 中不起作用
counts-read-before-stop = 按下「停止」前讀取了⁠{ $lines }⁠行：{ $sections }⁠個區段、{ $cheats }⁠組金手指
counts-stopped = 提早結束前讀取了⁠{ $lines }⁠行；保留了⁠{ $files }⁠個金手指檔案
counts-lines = { $lines }⁠行
counts-made = { $files }⁠個金手指檔案、{ $cheats }⁠組金手指
counts-kept = 保留了⁠{ $files }⁠個金手指檔案、{ $cheats }⁠組金手指
stopped-unfinished = 它的金手指檔案 { $name }（第⁠{ $line }⁠行的區段）沒有完成，不在結果中。
stopped-completed = { $files ->
        [1] 它在按下「停止」前完成的那個金手指檔案已保留。
       *[other] 它在按下「停止」前完成的⁠{ $files }⁠個金手指檔案都已保留。
    }
stopped-advice = 若要取得全部內容，請用上方的按鈕把它完整地重新轉換到這份結果中。
cheat-file-cheats = { $cheats }⁠組金手指

## What only the batch knows: files of two inputs with one name

replaced-by-later = { $all ->
        [yes] { $replaced ->
            [1] 它的金手指檔案
           *[other] 它的⁠{ $replaced }⁠個金手指檔案全部
        }
       *[no] 它的⁠{ $files }⁠個金手指檔案中有⁠{ $replaced }⁠個
    }被本批次中較後面、含有同名區段的檔案取代了，因此其中的金手指不在結果中。
replaced-by-later-advice = 請在 XML 檔案中替兩個區段之一改名，或把檔案逐一轉換，每個各成一份結果。
replaced-by-later-example = 第⁠{ $line }⁠行的 { $name }，被 { $by_file } 的第⁠{ $by_line }⁠行取代
replaced-earlier = 有⁠{ $count }⁠個區段產生的金手指檔案，與本批次中較早的檔案所產生的檔案同名，並取代了它。
replaced-earlier-example = 第⁠{ $line }⁠行（{ $name }）取代了 { $of_file } 第⁠{ $of_line }⁠行產生的檔案

## Cheat files that Windows will not take as they are, in the zip or a folder

windows-heading = 在 Windows 上解壓縮之前
windows-intro = Windows 無法照原樣接受這些金手指檔案，在 Windows 上解壓縮時也一樣。本頁仍照命令列程式產生的原樣保留這些檔案，好讓您到名稱的出處，也就是 XML 檔案中去修正。
windows-refused-reserved_character = { $name }（{ $input } 第⁠{ $line }⁠行）：Windows 不允許檔名中有{ $part }。請在第⁠{ $line }⁠行替該區段改名，再重新轉換這個檔案。
windows-refused-control_character = { $name }（{ $input } 第⁠{ $line }⁠行）：名稱含有控制字元，而 Windows 不允許檔名中有控制字元。請在第⁠{ $line }⁠行替該區段改名，再重新轉換這個檔案。
windows-refused-device_name = { $name }（{ $input } 第⁠{ $line }⁠行）：Windows 把{ $part }這個名稱保留給裝置（加上副檔名也一樣），不會建立這個名稱的檔案。請在第⁠{ $line }⁠行替該區段改名，再重新轉換這個檔案。
windows-twin = { $name }（{ $input } 第⁠{ $line }⁠行）與{ $other }（{ $other_input } 第⁠{ $other_line }⁠行）只差在大小寫：在 Windows 上它們是同一個檔案，較晚解壓縮的會取代另一個。請替兩個區段之一改名，再重新轉換其所在的檔案。
windows-more = 還有⁠{ $count }⁠個這類金手指檔案，已在下方的金手指檔案清單中標出。
windows-counted = 有⁠{ $count }⁠個金手指檔案無法照原樣在 Windows 上解壓縮：請見下方的「在 Windows 上解壓縮之前」。
windows-mark-refused = Windows 不接受這個名稱
windows-mark-twin = 在 Windows 上與{ $other }是同一個檔案

## The top line of a result

kept-cheats = { $files }⁠個金手指檔案、{ $cheats }⁠組金手指。
kept-cheats-idle = { $files }⁠個金手指檔案、{ $cheats }⁠組金手指（其中⁠{ $idle }⁠組在 Pelagon 中不會起作用）。
one-file-heading = { $heading }。
one-file-stopped-none = 提早結束之前，沒有完成任何金手指檔案。
one-file-stopped-kept = { $files ->
        [1] 提早結束之前完成的那個金手指檔案已就緒。
       *[other] 提早結束之前完成的⁠{ $files }⁠個金手指檔案已就緒。
    }
ready = 就緒：{ $cheats }
one-file-made-idle = 已產生⁠{ $files }⁠個金手指檔案，但{ $what }。
one-file-made-empty = { $files ->
        [1] 已產生⁠{ $files }⁠個金手指檔案，但裡面沒有金手指。
       *[other] 已產生⁠{ $files }⁠個金手指檔案，但裡面都沒有金手指。
    }
ended-early-at = { $name } 的轉換在第⁠{ $line }⁠行提早結束：{ $why }。
ended-early-unread = { $name } 的轉換提早結束：{ $outcome }。
ended-early-unreached = { $sections ->
        [1] 轉換始終沒有到達該行之後的那個區段：沒有為它產生金手指檔案。
       *[other] 轉換始終沒有到達該行之後的⁠{ $sections }⁠個區段：沒有為它們產生金手指檔案。
    }
ended-early-rename = 請在檔案第⁠{ $line }⁠行替該區段改名，再重新轉換這個檔案。
ended-early-again = 請修正這個問題，再重新轉換這個檔案。
ended-early-more = 另有⁠{ $count }⁠個檔案也提早結束：請見下方。
stopped-while-converting = 轉換 { $name } 時已停止。
stopped-while-converting-of = 轉換 { $name }（第⁠{ $number }⁠個檔案，共⁠{ $count }⁠個）時已停止。
stopped-none-kept = 按下「停止」前沒有完成任何金手指檔案。
stopped-kept = { $files ->
        [1] 按下「停止」前完成的那個金手指檔案已保留。
       *[other] 按下「停止」前完成的⁠{ $files }⁠個金手指檔案都已保留。
    }
see-below = 需要留意的地方請見下方。
nothing-needs-look = 沒有需要留意的地方。
files-need-look = { $count }⁠個檔案需要留意：{ $names }。
zip-not-offered = 無法提供 Cheats.zip：一般的 zip 最多只能容納⁠{ $files }⁠個檔案、{ $gibibytes } GiB。請個別下載這些檔案。
result-for-one = 本結果來自 { $name }。
result-for-many = 本結果來自⁠{ $count }⁠個檔案：{ $names }。
next-step-folder = Pelagon 會從自身資料夾中名為 Cheats 的資料夾讀取金手指檔案。
next-step-folder-example = Pelagon 會從自身資料夾中名為 Cheats 的資料夾讀取金手指檔案，例如 { $example }。
next-step-zip = Cheats.zip 裡就是這樣一個資料夾：把它解壓縮到 Pelagon 的資料夾（也就是已有或將會有 Cheats 的那個資料夾），其中的檔案就會和那裡原有的檔案放在一起。不要解壓縮到 Cheats 裡面：那樣會變成 { $nested }，Pelagon 不會讀取。
next-step-save = 「儲存到資料夾…」會請您選擇 Pelagon 的資料夾或 Cheats 資料夾本身，並把檔案放進對應的 Cheats 資料夾。
next-step-save-or-download = 「儲存到資料夾…」會請您選擇 Pelagon 的資料夾或 Cheats 資料夾本身，並把檔案放進對應的 Cheats 資料夾；也可以在下方逐一下載檔案。

## What a choice of files left out

folder-without-xml = 這個資料夾裡沒有 .xml 檔案；沒有轉換任何東西。
folder-without-xml-others = 這個資料夾裡沒有 .xml 檔案（略過了其他⁠{ $count }⁠個檔案：{ $names }）；沒有轉換任何東西。
folder-skipped = 略過了⁠{ $count }⁠個不是 .xml 的檔案：{ $names }。

## The status line, and what the page says while it converts

status-loading = 正在載入轉換器…
status-ready = 就緒：請選擇金手指檔案。
status-converting-one = 正在轉換 { $name }…
status-converting = 正在轉換⁠{ $count }⁠個檔案…
status-converting-rest = 正在轉換從 { $name } 起的⁠{ $count }⁠個檔案…
status-nothing-to-convert = 沒有可轉換的內容：請選擇或拖放金手指檔案（.xml），或含有這些檔案的資料夾。
status-unsupported-workers = 這個網頁需要支援 WebAssembly 和 Web Workers 的瀏覽器（新版的 Chromium、Firefox、Edge，或 Safari 16.4 以上版本）。命令列程式 mess2pelagon 不需要瀏覽器也能轉換同樣的檔案。
status-unsupported-simd = 這個網頁需要支援 WebAssembly SIMD 的瀏覽器（新版的 Chromium、Firefox、Edge，或 Safari 16.4 以上版本）。命令列程式 mess2pelagon 不需要瀏覽器也能轉換同樣的檔案。
status-drop-unreadable = 無法讀取拖放的內容（{ $error }）。可以改用「選擇資料夾…」來選擇資料夾。
status-not-loaded = 無法載入轉換器：{ $error }
status-converter-stopped = 轉換器已停止：{ $error }
status-converter-stopped-unknown = 轉換器已停止：它的背景執行緒發生錯誤
reading-one = 正在讀取 { $name }
reading-of = 正在讀取 { $name }（第⁠{ $number }⁠個，共⁠{ $count }⁠個）
read-of = 已讀取 { $read }／{ $total }
read-so-far = 已讀取 { $read }
convert-not-converted = { $count ->
        [1] 轉換剩下的那個檔案
       *[other] 轉換剩下的⁠{ $count }⁠個檔案
    }
convert-again = 重新完整轉換 { $name }
convert-again-and-rest = { $count ->
        [1] 重新完整轉換 { $name }，並轉換剩下的那個檔案
       *[other] 重新完整轉換 { $name }，並轉換剩下的⁠{ $count }⁠個檔案
    }

## The result's lists and the file shown

size-bytes = { $bytes }⁠位元組
size-kilobytes = { NUMBER($size, minimumFractionDigits: 1, maximumFractionDigits: 1) } kB
size-megabytes = { NUMBER($size, minimumFractionDigits: 1, maximumFractionDigits: 1) } MB
size-gigabytes = { NUMBER($size, minimumFractionDigits: 1, maximumFractionDigits: 1) } GB
page-one = 第⁠{ $number }⁠個檔案，共⁠{ $count }⁠個
page-range = 第⁠{ $first }⁠至⁠{ $last }⁠個檔案，共⁠{ $count }⁠個
batch-heading = 各檔案的內容（{ $count }⁠個檔案）
batch-heading-stopped = 各檔案的內容（{ $count }⁠個檔案，其中⁠{ $stopped }⁠個未到結尾就停止，列在最前面）
batch-heading-not-converted = 各檔案的內容（{ $count }⁠個檔案，其中⁠{ $not_converted }⁠個未轉換）
batch-heading-stopped-not-converted = 各檔案的內容（{ $count }⁠個檔案，其中⁠{ $stopped }⁠個未到結尾就停止，列在最前面；{ $not_converted }⁠個未轉換）
files-heading = 產生的金手指檔案（{ $count }⁠個）：選擇一個即可檢視
needs-look = 需要留意。
nothing-in-it-needs-look = 其中沒有需要留意的地方。
program-says = 命令列程式的訊息（結束代碼⁠{ $status }）
download = 下載
download-file = 下載 { $name }
file-entry-counts = （{ $cheats }）
file-entry-counts-size = （{ $cheats }，{ $size }）
viewer-size-part = { $size }；只顯示前 { $shown }。其餘內容請下載檔案查看。

## Saving into a folder

saving-no-folder = 沒有選擇資料夾；沒有儲存任何檔案。
saving-folder-not-opened = 無法開啟這個資料夾（{ $error }）；沒有儲存任何檔案。
saving-looking = 正在檢查 { $where }…
saving-would-replace = { $where } 中已有⁠{ $count }⁠個同名檔案，儲存時會被取代：
saving-nothing-replaced = 沒有儲存任何檔案：沒有取代任何檔案。
saving-one-of = 正在儲存第⁠{ $number }⁠個（共⁠{ $count }⁠個）到 { $where }…
saving-saved = 已將⁠{ $count }⁠個檔案儲存到 { $where }。
saving-saved-some = 已將⁠{ $count }⁠個檔案中的⁠{ $saved }⁠個儲存到 { $where }；有⁠{ $failed }⁠個檔案沒有儲存：
saving-not-saved = { $name }：未儲存（{ $error }）
saving-cheats-not-made = 無法在 { $folder } 中建立 Cheats 資料夾（{ $error }）；沒有儲存任何檔案。
saving-cheats-not-made-unnamed = 無法在所選的資料夾中建立 Cheats 資料夾（{ $error }）；沒有儲存任何檔案。
