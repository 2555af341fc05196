# The page's words in Simplified Chinese, translated from en.ftl.

## The page itself

page-title = mess2pelagon：将 MESS XML 金手指转换为 Pelagon 金手指文件
page-heading = 将 MESS XML 金手指转换为 Pelagon 金手指文件
page-intro = 请选择 MESS 模拟器 XML 格式的金手指文件。它们会被转换成 Pelagon 读取的 { $dat } 金手指文件，每个分节一个；转换结果可以打包成 { $zip } 下载，浏览器支持的话，也可以直接保存到 Pelagon 的文件夹中。
page-privacy = 您的文件不会离开这台电脑：转换就在本页面内进行，使用的转换器与命令行程序 { $program } 完全相同。不会上传任何内容，断网时本页面同样可用。
language-label = 语言
choose-files = 选择文件…
choose-folder = 选择文件夹…
drop-hint = 可选择 MESS 的 XML 格式金手指文件（{ $xml }），或包含这些文件的文件夹；也可以把它们拖放到本页面的任意位置。多个文件会按列出的顺序依次转换，全部放进同一个 { $cheats } 文件夹。
choice-replaces = 重新选择后，下方的结果将被替换。
stop = 停止
drop-refused = 拖入的文件未被接收：当前正在转换。请等转换完成后再拖入一次，或先按“停止”。
result-title = 结果
download-zip = 下载 Cheats.zip
save-into-folder = 保存到文件夹…
saving-title = 保存到文件夹
save-replace = 替换
save-cancel = 取消
previous-page = 上一页
next-page = 下一页
viewer-close = 关闭
page-footer = 名称和描述都与 XML 文件中的原文一字不差：生成的文件与命令行程序 { $program } 用同一个 XML 文件生成的文件完全相同。

## Numbers and lists

names-and-more = { $names } 及另外 { $more } 个
line = 第 { $line } 行
quoted-name = “{ $name }”

## What the account of a file found, by the converter's name for each kind

cheat-names = （前几条为：{ $names }）
place-for-cheats-advice = 请在第一条金手指上方加一行，例如 <cheat desc="-= 游戏名 =-"/>：这一行给出其下金手指所归入的金手指文件的名称。
finding-action_without_pair = 在金手指开启期间运行的 { $actions } 个动作中，有 { $count } 个没有给出地址和数值，已被略去。
finding-action_without_pair-advice = 这类动作以 maincpu.pb@ADDRESS=VALUE 的形式给出地址，而 Pelagon 的金手指文件不支持这种写法：只有当地址和数值位于前 { $skipped } 个字符之后时，动作才能转换，例如 { $example }。
finding-action_without_pair-advice-skipped = 如果动作的地址落在 <action> 之后会被跳过的前 { $skipped } 个字符之内，请把地址移到这些字符后面，例如 { $example }。
finding-number_past_window = 有 { $count } 个动作给出了地址和数值，但金手指并没有按行中所写的那样写入：地址或数值超出了读取的 { $window } 个字符，或者数值在“0x”中间被截断，或者带有正负号。
finding-number_past_window-advice = 不超过 6 位的地址、“=”和不超过 2 位的数值可以完整读入。
finding-cheat_line_before_section-cheats = 有 { $count } 条金手指{ $names }位于第一个分节之前，未被写入：此时还没有为它们打开任何金手指文件。
finding-cheat_line_before_section = 有 { $count } 行脚本或动作位于第一个分节之前，没有写入任何内容：此时还没有为它们打开任何金手指文件。
finding-section_replaced = 有 { $count } 个分节与本文件中前面的分节同名，其金手指文件替换了前面那个分节的文件。
finding-section_replaced-example = 第 { $line } 行替换了第 { $earlier_line } 行的文件
finding-section_file_not_created = 某个分节的金手指文件无法生成，转换就此停止。
finding-section_file_not_created-example = 第 { $line } 行（{ $cause }）
finding-section_name_not_utf8 = 有 { $count } 个分节名不是 UTF-8 编码：本页面为其文件命名时，会把每个无法识别的字节替换为 { "\uFFFD" }，而命令行程序会保留原字节。
finding-section_name_empty = 有 { $count } 个分节的名称为空，因此其金手指文件名为“.dat”：Linux 和 macOS 在普通的文件列表中会隐藏这样的文件。
finding-section_name_has_control = 有 { $count } 个分节名含有控制字符，该字符会原样进入文件名：Windows 不接受这样的文件名。
finding-input_ended_at_end_mark = 文件中有一个字节 0x1A（Ctrl-Z，文件结束符），转换器把它当作文件的结尾（旧系统上的文件就以这个字节结尾）：{ $after ->
        [0] 它后面没有内容。
       *[other] 它后面的 { $after } 个字节未被读取。
    }
finding-line_in_pieces = 有 { $count } 行在换行符之前达到或超过 { $piece } 字节，因此被切成每段 { $piece } 字节分别读取，每段都当作单独的一行。
finding-separator_without_terminator = 有 { $count } 个分节分隔符缺少结尾的“ =-"/>”：名称取到其后的引号（"）为止，后面没有引号时则取到行尾。
finding-cheat_start_without_terminator = 有 { $count } 个金手指起始标签缺少结尾的“">”：描述取到下一个引号（"）为止，后面没有引号时则取到行尾。
finding-cheat_without_pair = { $cheats } 条金手指中有 { $count } 条没有写入任何地址和数值：其动作都没有给出这两项，因此在 Pelagon 中开启后不起作用。
finding-input_empty = 文件是空的：其中没有可转换的内容。
finding-input_empty-advice = 这是您要选的文件吗？请重新选择金手指文件本身（.xml）。
finding-no_section = 文件中没有金手指：没有任何一行以 <cheat desc="-= 开头，而分节及其金手指文件正是由这样的行开始的。
finding-no_section-advice = 这是 MESS 金手指文件吗？这类文件中有 <cheat desc="-= 游戏名 =-"/> 这样的行，每一行后面跟着该分节的金手指。
finding-cheats_without_section = 文件中有 { $cheats } 条金手指，但没有分节分隔符为它们打开金手指文件，因此一条也没有写入。
finding-tag_behind_byte_order_mark = 有 { $count } 行以字节顺序标记（BOM，即某些编辑器写在最前面的字节 EF BB BF）开头，它挡住了后面的标签：这样的行在读取时被视为不含任何标签。
finding-tag_behind_byte_order_mark-advice = 请将文件另存为“UTF-8”而不是“UTF-8 with BOM”（带有 BOM 的 UTF-8），或删除该标记，然后重新转换。
finding-nothing_before_end_mark = 文件以字节 0x1A（Ctrl-Z，文件结束符）开头，对转换器来说文件到此就结束了：其后的内容都没有读取，因此什么也没有生成。
finding-nothing_before_end_mark-advice = 这是您要选的文件吗？如果其中有金手指，它们也都在该字节之后。
finding-input_is_web_page = 这个文件是网页（以 <!DOCTYPE html> 或 <html> 开头），不是金手指文件：保存下来的是显示金手指文件的那个网页，而不是文件本身。
finding-input_is_web_page-advice = 请在浏览器中打开该金手指文件的纯文本视图（在代码托管网站上，点击其“Raw”按钮），然后保存。
finding-cheat_start_before_cheat_end = 有 { $count } 条金手指在上方那条金手指以 </cheat> 结束之前就开始了：这两条记录在金手指文件中的编号相同。
finding-cheat_start_before_cheat_end-example = 第 { $line } 行，位于第 { $earlier_line } 行那条金手指之内
finding-cheat_start_before_cheat_end-advice = 请在该行上方补上缺少的 </cheat>。
finding-cheat_start_in_run_script = 有 { $count } 条金手指开始时，上方运行脚本的“1=On”行还没有结束（缺少 </script>）：金手指的编号被接着写到了该行末尾，上方那条金手指的记录因此被破坏。
finding-cheat_start_in_run_script-example = 第 { $line } 行，此时第 { $earlier_line } 行的运行脚本尚未结束
finding-cheat_start_in_run_script-advice = 请在该行上方补上缺少的 </script>。
finding-section_not_reached = 有 { $count } 个分节位于转换停止的那一行之后：转换没有进行到那里，也没有为它们生成金手指文件。
finding-section_not_reached-advice = 请修正导致转换停止的问题，然后重新转换该文件：这些分节也会随之生成。
finding-section_name_hidden = 有 { $count } 个分节名以“.”开头，其金手指文件名也以“.”开头（名为“..”的分节会生成“...dat”）：Linux 和 macOS 在普通的文件列表中会隐藏这样的文件。
finding-script_start_in_run_script = 有 { $count } 个不在金手指开启期间运行的脚本（例如在开启或关闭时运行的脚本）在运行脚本尚未结束时（缺少 </script>）就开始了：其动作被写进了金手指的“1=On”行，就好像它们是在金手指开启期间运行的一样。
finding-script_start_in_run_script-example = 第 { $line } 行，位于第 { $earlier_line } 行开始的脚本中
finding-script_start_in_run_script-advice = 请在另一个脚本开始之前，用 </script> 结束运行脚本。
finding-run_script_start_in_run_script = 有 { $count } 个运行脚本开始时，上方运行脚本的“1=On”行还没有结束（缺少 </script>）：后一个脚本自己的“1=On,”被接着写到了该行末尾，金手指的记录因此被破坏。
finding-run_script_start_in_run_script-example = 第 { $line } 行，此时第 { $earlier_line } 行的运行脚本尚未结束
finding-run_script_start_in_run_script-advice = 请在后一个运行脚本开始之前补上缺少的 </script>。
finding-run_script_open_at_end = 有 { $count } 个分节在运行脚本的“1=On”行尚未结束时（缺少 </script>）就结束了：其金手指文件的最后一行没有换行符，Pelagon 可能读不到最后一条金手指。
finding-run_script_open_at_end-example = 第 { $line } 行，此时第 { $earlier_line } 行的运行脚本仍未结束
finding-run_script_open_at_end-advice = 请在运行脚本结束的地方补上缺少的 </script>。
finding-cheat_number_skipped = 有 { $count } 条金手指的记录编号在金手指文件中出现跳号，因为上方的某个 </cheat> 并没有结束任何金手指（同一条金手指被结束了两次，或者 </cheat> 出现在该分节的第一条金手指之前）。
finding-cheat_number_skipped-example = 第 { $line } 行，在第 { $earlier_line } 行多余的 </cheat> 之后
finding-cheat_number_skipped-advice = 请删除多余的 </cheat>。
finding-run_script_outside_cheat = 有 { $count } 个动作写入了地址和数值，但它们所属的运行脚本并不是在动作所在的那条金手指中开始的（该运行脚本在前面的某条金手指中开始且从未用 </script> 结束，或者位于任何金手指之外）：这些地址和数值被写进了一条并不包含该运行脚本的金手指的记录，或写在了金手指文件第一条记录之前。
finding-run_script_outside_cheat-example = { $cheat_line ->
        [0] 第 { $line } 行，位于第 { $earlier_line } 行开始的运行脚本中，写在了第一条记录之前
       *[other] 第 { $line } 行，位于第 { $earlier_line } 行开始的运行脚本中，写进了第 { $cheat_line } 行那条金手指的记录
    }
finding-run_script_outside_cheat-advice = 请在每个运行脚本所属的金手指之内，用 </script> 将其结束。
finding-section_name_not_on_windows = 有 { $count } 个分节名在 Windows 上不能用作文件名（例如 CON、NUL、COM1、LPT1 这类设备名，带扩展名也不行，或者含有 < > : " |⁠ ? * 之一或控制字符的名称）：其金手指文件在这里可以生成，但 Windows 会拒绝它，在 Windows 上解压时也是如此。
finding-section_name_not_on_windows-advice = 在分享这些文件或在 Windows 上解压之前，请在 XML 文件中该分节所在的行修改分节名。
finding-section_name_case_twin = 有 { $count } 个分节名与前面某个分节的名称只有大小写不同：在这里它们各自生成金手指文件，但在 Windows 上这两个名称对应同一个文件，后面的会替换前面的。
finding-section_name_case_twin-example = 第 { $line } 行，与第 { $earlier_line } 行只有大小写不同
finding-section_name_case_twin-advice = 请在 XML 文件中给这两个分节之一改名。
finding-action_outside_run_script = 有 { $count } 个动作不是在金手指开启期间运行的（例如在开启或关闭时运行），和所有这类动作一样已被略去：Pelagon 只保留金手指开启期间写入的内容。
finding-names_unchecked = 此文件的分节太多，存放分节名的内存已用尽：后面的分节没有检查是否与前面的分节重名，因此可能有文件替换了另一个文件，而这里并无提示。
examples-first = 例如，{ $where }
examples-next = ；{ $where }
examples-end = 。

## Why a section's cheat file could not be made, by the converter's name for each cause

cause-name_holds_slash = 分节名含有“/”，会指向 Cheats 文件夹之外
cause-name_holds_backslash = 分节名含有“\”，会指向 Cheats 文件夹之外
cause-name_holds_nul = 分节名含有 NUL 字节，而该字节会截断文件名
cause-name_special_on_windows = 分节名是 Windows 保留给设备的名称，或者含有“:”
cause-cheats_not_a_folder = 本该是文件夹的位置上有一个名为 Cheats 的文件
cause-folder_in_the_way = 本该是文件的位置上有一个同名的文件夹
cause-device_in_the_way = 系统表示本该是文件的位置上是一个设备，而不是文件
cause-permission_denied = 系统不允许写入该文件
cause-name_too_long = 分节名超出了文件名允许的长度
cause-name_not_taken = 分节名含有文件名中不能使用的字符
cause-disk_full = 磁盘已满
cause-other = 无法生成该文件

## What ended a file's conversion, by the converter's name for each outcome

outcome-converting = 未完成
outcome-converted = 已转换
outcome-input_not_read = 文件未能读到末尾
outcome-section_not_created = 某个分节的金手指文件无法生成
outcome-output_not_written = 某个金手指文件未能完整写入
outcome-input_not_opened = 文件无法打开
cause-input_not_read = 文件未能读到末尾：选择之后，它可能被移动、重命名或修改过。请重新选择。
cause-input_not_opened = 文件无法打开：选择之后，它可能被移动、重命名或删除了。请重新选择。
cause-on-line = 原因（第 { $line } 行）：{ $cause }。
cause-name-needs-change = 换哪个文件夹都无济于事：需要在 XML 文件中给这个分节改名。
program-note-name = 下方是命令行程序的消息：无论原因是什么，它对每个无法生成的金手指文件都给出同样的建议；但对这个文件来说，如上所述，换哪个文件夹都无济于事。

## Each file's state: in its heading, in the top line's counts, in its numbers

state-counted-ended_early = { $count } 个提前结束
state-counted-stopped = { $count } 个已停止
state-counted-nothing_made = { $count } 个未生成任何文件
state-counted-nothing_kept = { $count } 个未保留任何文件
state-counted-part_kept = { $count } 个仅部分保留
state-counted-cheats_do_nothing = { $count } 个含不起作用的金手指
state-counted-ready = { $count } 个就绪
state-counted-not_converted = { $count } 个未转换
state-count = { $count } 个文件：{ $states }。
state-ready = 就绪
state-stopped-by-stop = 已停止：转换过程中按下了“停止”
state-ended_early = 提前结束：{ $outcome }
state-ended_early-failed = 提前结束：转换失败
state-nothing_made = 未生成任何文件：{ $why }
state-nothing_kept = { $files ->
        [1] 未保留任何文件：生成的金手指文件被后面的文件替换了
       *[other] 未保留任何文件：生成的 { $files } 个金手指文件都被后面的文件替换了
    }
state-part_kept = 部分保留：{ $why }
state-cheats_do_nothing = 已生成，但{ $what }
state-not_converted = 未转换：还没轮到它就按下了“停止”
nothing-made-not-read = 没有读取任何内容
nothing-made-web-page = 这是网页，不是金手指文件
nothing-made-empty = 文件是空的
nothing-made-end-mark = 文件以字节 0x1A（Ctrl-Z，文件结束符）开头，到此即被视为结束
nothing-made-byte-order-mark = 分节分隔符被字节顺序标记挡住了
nothing-made-cheats-without-section = { $cheats ->
        [1] 其中的金手指没有可归入的分节
       *[other] 其中的 { $cheats } 条金手指都没有可归入的分节
    }
nothing-made-no-section = 其中没有任何金手指分节
part-kept-lost = { $read } 条金手指中有 { $lost } 条不在结果中
part-kept-all-lost = { $read ->
        [1] 其中的金手指不在结果中
       *[other] 其中的 { $read } 条金手指都不在结果中
    }
part-kept-replaced = 生成的 { $files } 个金手指文件中有 { $replaced } 个被后面的文件替换了
do-nothing-no-cheat = 其中没有金手指
do-nothing-all = { $cheats ->
        [1] 其中的金手指在 Pelagon 中不起作用
       *[other] 其中的 { $cheats } 条金手指在 Pelagon 中都不起作用
    }
do-nothing-some = 其中的 { $cheats } 条金手指里有 { $idle } 条在 Pelagon 中不起作用
counts-read-before-stop = 按下“停止”前读取了 { $lines } 行：{ $sections } 个分节，{ $cheats } 条金手指
counts-stopped = 提前结束前读取了 { $lines } 行；保留了 { $files } 个金手指文件
counts-lines = { $lines } 行
counts-made = { $files } 个金手指文件，{ $cheats } 条金手指
counts-kept = 保留了 { $files } 个金手指文件、{ $cheats } 条金手指
stopped-unfinished = 第 { $line } 行那个分节的金手指文件 { $name } 没有完成，不在结果中。
stopped-completed = 按下“停止”前已完成的 { $files } 个金手指文件已保留。
stopped-advice = 如需在本结果中得到该文件的全部内容，请用上方的按钮重新完整转换它。
cheat-file-cheats = { $cheats } 条金手指

## What only the batch knows: files of two inputs with one name

replaced-by-later = { $all ->
        [yes] { $replaced ->
            [1] 该文件生成的金手指文件
           *[other] 该文件生成的全部 { $replaced } 个金手指文件
        }
       *[no] 该文件生成的 { $files } 个金手指文件中有 { $replaced } 个
    }被本批次中后面含有同名分节的文件替换了，因此其中的金手指不在结果中。
replaced-by-later-advice = 请在 XML 文件中给这两个分节之一改名，或者把这些文件逐个转换，每个文件各得一份结果。
replaced-by-later-example = 第 { $line } 行的 { $name }，被 { $by_file } 第 { $by_line } 行替换
replaced-earlier = 有 { $count } 个分节生成的金手指文件，与本批次中前面某个文件生成的金手指文件同名，并替换了后者。
replaced-earlier-example = 第 { $line } 行（{ $name }）替换了 { $of_file } 第 { $of_line } 行生成的文件

## Cheat files that Windows will not take as they are, in the zip or a folder

windows-heading = 在 Windows 上解压之前
windows-intro = 以下金手指文件按原样无法在 Windows 上使用，在 Windows 上也无法按原样解压。本页面让它们保持命令行程序生成时的样子：请到它们的来源，也就是 XML 文件中修改名称。
windows-refused-reserved_character = { $name }（{ $input } 第 { $line } 行）：Windows 不允许文件名中出现{ $part }。请给第 { $line } 行的这个分节改名，然后重新转换该文件。
windows-refused-control_character = { $name }（{ $input } 第 { $line } 行）：名称中含有控制字符，而 Windows 不允许文件名中出现控制字符。请给第 { $line } 行的这个分节改名，然后重新转换该文件。
windows-refused-device_name = { $name }（{ $input } 第 { $line } 行）：Windows 把{ $part }保留为设备名（带扩展名也一样），不会生成这个名称的文件。请给第 { $line } 行的这个分节改名，然后重新转换该文件。
windows-twin = { $name }（{ $input } 第 { $line } 行）与{ $other }（{ $other_input } 第 { $other_line } 行）只有大小写不同：在 Windows 上它们是同一个文件，后解压的会替换另一个。请给这两个分节之一改名，然后重新转换其所在的文件。
windows-more = 另有 { $count } 个这样的金手指文件，已在下方的金手指文件列表中标出。
windows-counted = 有 { $count } 个金手指文件无法按原样在 Windows 上解压：请看下方的“在 Windows 上解压之前”。
windows-mark-refused = Windows 不接受此名称
windows-mark-twin = 在 Windows 上与{ $other }是同一个文件

## The top line of a result

kept-cheats = { $files } 个金手指文件，{ $cheats } 条金手指。
kept-cheats-idle = { $files } 个金手指文件，{ $cheats } 条金手指（其中 { $idle } 条在 Pelagon 中不会起作用）。
one-file-heading = { $heading }。
one-file-stopped-none = 提前结束前没有完成任何金手指文件。
one-file-stopped-kept = 提前结束前完成的 { $files } 个金手指文件已就绪。
ready = 就绪：{ $cheats }
one-file-made-idle = 已生成 { $files } 个金手指文件，但{ $what }。
one-file-made-empty = { $files ->
        [1] 已生成 { $files } 个金手指文件，但其中没有金手指。
       *[other] 已生成 { $files } 个金手指文件，但其中都没有金手指。
    }
ended-early-at = { $name } 的转换在第 { $line } 行提前结束：{ $why }。
ended-early-unread = { $name } 的转换提前结束：{ $outcome }。
ended-early-unreached = { $sections ->
        [1] 转换始终没有进行到该行之后的那个分节：没有为它生成金手指文件。
       *[other] 转换始终没有进行到该行之后的 { $sections } 个分节：没有为它们生成金手指文件。
    }
ended-early-rename = 请在该文件第 { $line } 行给那个分节改名，然后重新转换该文件。
ended-early-again = 请修正这个问题，然后重新转换该文件。
ended-early-more = 另有 { $count } 个文件的转换也提前结束了：详见下方。
stopped-while-converting = 转换 { $name } 时已停止。
stopped-while-converting-of = 转换 { $name }（第 { $number } 个，共 { $count } 个文件）时已停止。
stopped-none-kept = 按下“停止”前没有完成任何金手指文件。
stopped-kept = 按下“停止”前已完成的 { $files } 个金手指文件已保留。
see-below = 需要查看的内容见下方。
nothing-needs-look = 没有需要查看的内容。
files-need-look = { $count } 个文件需要查看：{ $names }。
zip-not-offered = 不提供 Cheats.zip：普通 zip 最多只能容纳 { $files } 个文件、{ $gibibytes } GiB。请逐个下载这些文件。
result-for-one = 本结果来自 { $name }。
result-for-many = 本结果来自 { $count } 个文件：{ $names }。
next-step-folder = Pelagon 从其自身文件夹中名为 Cheats 的文件夹读取金手指文件。
next-step-folder-example = Pelagon 从其自身文件夹中名为 Cheats 的文件夹读取金手指文件，例如 { $example }。
next-step-zip = Cheats.zip 中就是这样一个文件夹：把它解压到 Pelagon 的文件夹（即 Cheats 所在或将要所在的文件夹），其中的文件就会与那里已有的文件放在一起。不要解压到 Cheats 里面：那样会得到 { $nested }，Pelagon 不会读取它。
next-step-save = “保存到文件夹…”会请您选择 Pelagon 的文件夹或 Cheats 文件夹本身，并把文件放进相应的 Cheats 文件夹中。
next-step-save-or-download = “保存到文件夹…”会请您选择 Pelagon 的文件夹或 Cheats 文件夹本身，并把文件放进相应的 Cheats 文件夹中；也可以在下方逐个下载这些文件。

## What a choice of files left out

folder-without-xml = 该文件夹中没有 .xml 文件，未转换任何内容。
folder-without-xml-others = 该文件夹中没有 .xml 文件（跳过了 { $count } 个其他文件：{ $names }），未转换任何内容。
folder-skipped = 跳过了 { $count } 个非 .xml 文件：{ $names }。

## The status line, and what the page says while it converts

status-loading = 正在加载转换器…
status-ready = 就绪：请选择金手指文件。
status-converting-one = 正在转换 { $name }…
status-converting = 正在转换 { $count } 个文件…
status-converting-rest = 正在转换从 { $name } 开始的 { $count } 个文件…
status-nothing-to-convert = 没有可转换的内容：请选择或拖入金手指文件（.xml），或包含这些文件的文件夹。
status-unsupported-workers = 本页面需要支持 WebAssembly 和 Web Workers 的浏览器（较新版本的 Chromium、Firefox、Edge，或 Safari 16.4 及以上版本）。命令行程序 mess2pelagon 无需浏览器也能转换同样的文件。
status-unsupported-simd = 本页面需要支持 WebAssembly SIMD 的浏览器（较新版本的 Chromium、Firefox、Edge，或 Safari 16.4 及以上版本）。命令行程序 mess2pelagon 无需浏览器也能转换同样的文件。
status-drop-unreadable = 无法读取拖入的内容（{ $error }）。可以改用“选择文件夹…”来选择文件夹。
status-not-loaded = 无法加载转换器：{ $error }
status-converter-stopped = 转换器已停止：{ $error }
status-converter-stopped-unknown = 转换器已停止：其工作线程出错
reading-one = 正在读取 { $name }
reading-of = 正在读取 { $name }（第 { $number } 个，共 { $count } 个）
read-of = 已读取 { $read }，共 { $total }
read-so-far = 已读取 { $read }
convert-not-converted = { $count ->
        [1] 转换剩下的那个文件
       *[other] 转换剩下的 { $count } 个文件
    }
convert-again = 重新完整转换 { $name }
convert-again-and-rest = { $count ->
        [1] 重新完整转换 { $name }，并转换剩下的那个文件
       *[other] 重新完整转换 { $name }，并转换剩下的 { $count } 个文件
    }

## The result's lists and the file shown

size-bytes = { $bytes } 字节
size-kilobytes = { NUMBER($size, minimumFractionDigits: 1, maximumFractionDigits: 1) } kB
size-megabytes = { NUMBER($size, minimumFractionDigits: 1, maximumFractionDigits: 1) } MB
size-gigabytes = { NUMBER($size, minimumFractionDigits: 1, maximumFractionDigits: 1) } GB
page-one = 第 { $number } 个文件，共 { $count } 个
page-range = 第 { $first }–{ $last } 个文件，共 { $count } 个
batch-heading = 各文件的内容（{ $count } 个文件）
batch-heading-stopped = 各文件的内容（{ $count } 个文件，其中 { $stopped } 个没有转换到末尾，列在最前）
batch-heading-not-converted = 各文件的内容（{ $count } 个文件，其中 { $not_converted } 个未转换）
batch-heading-stopped-not-converted = 各文件的内容（{ $count } 个文件，其中 { $stopped } 个没有转换到末尾，列在最前；{ $not_converted } 个未转换）
files-heading = 已生成的金手指文件（{ $count } 个）：选择一个即可查看
needs-look = 需要查看。
nothing-in-it-needs-look = 其中没有需要查看的内容。
program-says = 命令行程序给出的信息（退出码 { $status }）
download = 下载
download-file = 下载 { $name }
file-entry-counts = （{ $cheats }）
file-entry-counts-size = （{ $cheats }，{ $size }）
viewer-size-part = { $size }；仅显示前 { $shown }。其余部分请下载文件查看。

## Saving into a folder

saving-no-folder = 未选择文件夹，未保存任何内容。
saving-folder-not-opened = 无法打开该文件夹（{ $error }），未保存任何内容。
saving-looking = 正在检查 { $where }…
saving-would-replace = { $where } 中已有 { $count } 个同名文件，继续保存会将其替换：
saving-nothing-replaced = 未保存任何内容：没有替换任何文件。
saving-one-of = 正在保存第 { $number } 个（共 { $count } 个）到 { $where }…
saving-saved = 已将 { $count } 个文件保存到 { $where }。
saving-saved-some = 已将 { $count } 个文件中的 { $saved } 个保存到 { $where }；有 { $failed } 个文件未能保存：
saving-not-saved = { $name }：未保存（{ $error }）
saving-cheats-not-made = 无法在 { $folder } 中创建 Cheats 文件夹（{ $error }），未保存任何内容。
saving-cheats-not-made-unnamed = 无法在所选文件夹中创建 Cheats 文件夹（{ $error }），未保存任何内容。
