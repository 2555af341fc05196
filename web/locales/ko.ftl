## The page itself

page-title = mess2pelagon: MESS XML 치트를 Pelagon 치트 파일로 변환
page-heading = MESS XML 치트를 Pelagon 치트 파일로 변환
page-intro = MESS 에뮬레이터의 XML 형식 치트 파일을 선택하세요. Pelagon에서 읽는 { $dat } 치트 파일로 섹션마다 하나씩 변환되며, { $zip } 파일로 다운로드하거나, 브라우저가 지원하면 Pelagon 폴더에 바로 저장할 수 있습니다.
page-privacy = 파일은 이 컴퓨터 밖으로 나가지 않습니다. 변환은 이 페이지 안에서 이루어지며, 명령줄 프로그램 { $program }에 들어 있는 것과 같은 변환기를 씁니다. 아무것도 업로드되지 않고, 네트워크에 연결되어 있지 않아도 작동합니다.
language-label = 언어
choose-files = 파일 선택…
choose-folder = 폴더 선택…
drop-hint = MESS의 XML 형식({ $xml }) 치트 파일이나 그런 파일이 들어 있는 폴더를 선택하세요. 이 페이지 아무 곳에나 끌어다 놓아도 됩니다. 여러 파일은 목록 순서대로 변환되어 하나의 { $cheats } 폴더에 들어갑니다.
choice-replaces = 새로 선택하면 아래 결과는 새 결과로 바뀝니다.
stop = 중지
drop-refused = 변환하는 중이라 끌어다 놓은 파일을 받지 않았습니다. 변환이 끝난 뒤 다시 끌어다 놓거나, 먼저 ‘중지’를 누르세요.
result-title = 결과
download-zip = Cheats.zip 다운로드
save-into-folder = 폴더에 저장…
saving-title = 폴더에 저장
save-replace = 덮어쓰기
save-cancel = 취소
previous-page = 이전 페이지
next-page = 다음 페이지
viewer-close = 닫기
page-footer = 이름과 설명은 XML 파일에 적힌 그대로 옮겨집니다. 만들어지는 파일은 명령줄 프로그램 { $program }에서 같은 XML 파일로 만드는 파일과 똑같습니다.

## Numbers and lists

names-and-more = { $names } 외 { $more }개
line = { $line }번째 줄
quoted-name = ‘{ $name }’

## What the account of a file found, by the converter's name for each kind

cheat-names = (처음 나오는 치트: { $names })
place-for-cheats-advice = 첫 치트 위에 <cheat desc="-= 게임 이름 =-"/> 같은 줄을 넣으세요. 이 줄이 치트가 들어갈 치트 파일의 이름을 정합니다.
finding-action_without_pair = 치트가 켜져 있는 동안 실행되는 액션 { $actions }개 중 { $count }개는 주소와 값을 읽어 낼 수 없어 제외되었습니다.
finding-action_without_pair-advice = 이런 액션은 주소를 maincpu.pb@ADDRESS=VALUE 형식으로 적는데, Pelagon 치트 파일에는 이 형식을 담을 수 없습니다. 액션이 변환되려면 { $example }처럼 주소와 값이 맨 앞 { $skipped }자보다 뒤에 있어야 합니다.
finding-action_without_pair-advice-skipped = 액션의 주소가 <action> 바로 뒤의, 읽지 않고 건너뛰는 { $skipped }자 안에 있다면 { $example }처럼 주소를 그 뒤로 옮기세요.
finding-number_past_window = 주소와 값은 있지만 치트가 줄에 적힌 대로 기록하지 않는 액션이 { $count }개 있습니다. 숫자가 읽어 들이는 범위인 { $window }자를 넘어가거나, 값이 "0x" 중간에서 잘렸거나, 값에 부호가 붙은 경우입니다.
finding-number_past_window-advice = 6자리 이하의 주소, "=", 2자리 이하의 값이면 범위 안에 들어갑니다.
finding-cheat_line_before_section-cheats = 첫 섹션보다 앞에 있어 기록되지 않은 치트가 { $count }개 있습니다{ $names }. 치트를 넣을 치트 파일이 아직 열리지 않았기 때문입니다.
finding-cheat_line_before_section = 첫 섹션보다 앞에 있어 아무것도 기록하지 않은 스크립트 줄이나 액션 줄이 { $count }개 있습니다. 기록할 치트 파일이 아직 열리지 않았기 때문입니다.
finding-section_replaced = 이 파일 안에서 앞선 섹션과 이름이 같은 섹션이 { $count }개 있으며, 그 치트 파일이 앞 섹션의 치트 파일을 덮어썼습니다.
finding-section_replaced-example = { $earlier_line }번째 줄의 파일을 덮어쓴 { $line }번째 줄
finding-section_file_not_created = 섹션의 치트 파일을 만들 수 없어 변환이 그 자리에서 멈췄습니다.
finding-section_file_not_created-example = { $line }번째 줄: { $cause }
finding-section_name_not_utf8 = UTF-8이 아닌 섹션 이름이 { $count }개 있습니다. 이 페이지는 읽을 수 없는 바이트를 하나하나 { "\uFFFD" } 문자로 바꾸어 파일 이름을 정하지만, 명령줄 프로그램은 바이트를 그대로 둡니다.
finding-section_name_empty = 이름이 비어 있는 섹션이 { $count }개 있어, 그 치트 파일의 이름은 ‘.dat’입니다. Linux와 macOS는 이런 파일을 일반 파일 목록에서 숨깁니다.
finding-section_name_has_control = 제어 문자가 들어 있는 섹션 이름이 { $count }개 있습니다. 제어 문자는 그대로 파일 이름에 들어가는데, Windows는 이런 이름을 받아들이지 않습니다.
finding-input_ended_at_end_mark = 파일이 옛 시스템의 파일처럼 바이트 0x1A(Ctrl-Z, 파일 끝 표시)에서 끝납니다. { $after ->
        [0] 그 뒤에는 아무것도 없습니다.
       *[other] 그 뒤에 있는 { $after }바이트는 읽지 않았습니다.
    }
finding-line_in_pieces = 줄 바꿈 문자 앞까지가 { $piece }바이트 이상인 줄이 { $count }개 있어, { $piece }바이트씩 나누어 조각마다 한 줄로 읽었습니다.
finding-separator_without_terminator = 닫는 ‘ =-"/>’ 부분이 없는 섹션 구분자가 { $count }개 있습니다. 닫는 따옴표까지를, 따옴표가 없으면 줄 끝까지를 이름으로 읽었습니다.
finding-cheat_start_without_terminator = 닫는 ‘">’ 부분이 없는 치트 시작 태그가 { $count }개 있습니다. 다음 따옴표까지를, 따옴표가 없으면 줄 끝까지를 설명으로 읽었습니다.
finding-cheat_without_pair = 치트 { $cheats }개 중 { $count }개는 주소와 값을 하나도 기록하지 않았습니다. 어느 액션에서도 주소와 값을 얻지 못했기 때문이며, Pelagon에서 켜도 아무 효과가 없습니다.
finding-input_empty = 파일이 비어 있습니다. 변환할 내용이 없습니다.
finding-input_empty-advice = 선택하려던 파일이 맞습니까? 치트 파일 자체(.xml)를 다시 선택하세요.
finding-no_section = 파일에 치트가 없습니다. 섹션과 그 치트 파일을 여는 줄, 즉 <cheat desc="-= 로 시작하는 줄이 하나도 없습니다.
finding-no_section-advice = MESS 치트 파일이 맞습니까? MESS 치트 파일에는 <cheat desc="-= 게임 이름 =-"/> 같은 줄이 있고, 그 뒤마다 해당 섹션의 치트가 이어집니다.
finding-cheats_without_section = 파일에 치트가 { $cheats }개 있지만, 치트를 넣을 치트 파일을 여는 섹션 구분자가 없어 하나도 기록되지 않았습니다.
finding-tag_behind_byte_order_mark = 바이트 순서 표식(BOM, 일부 편집기가 파일 맨 앞에 넣는 바이트 EF BB BF)으로 시작하는 줄이 { $count }개 있습니다. 이 표식에 가려 뒤의 태그를 알아볼 수 없어, 그 줄은 태그가 없는 줄로 읽었습니다.
finding-tag_behind_byte_order_mark-advice = 파일을 ‘UTF-8 with BOM’ 대신 ‘UTF-8’ 형식으로 저장하거나 표식을 지운 뒤 다시 변환하세요.
finding-nothing_before_end_mark = 파일이 바이트 0x1A(Ctrl-Z, 파일 끝 표시)로 시작하는데, 변환기는 이 바이트에서 파일이 끝난다고 봅니다. 그 뒤로는 아무것도 읽지 않아 아무것도 만들지 않았습니다.
finding-nothing_before_end_mark-advice = 선택하려던 파일이 맞습니까? 치트가 있다면 그 바이트 뒤에 있습니다.
finding-input_is_web_page = 이 파일은 치트 파일이 아니라 웹 페이지입니다(<!DOCTYPE html> 또는 <html> 태그로 시작합니다). 치트 파일 자체가 아니라 치트 파일을 보여 주던 페이지가 저장되었습니다.
finding-input_is_web_page-advice = 브라우저에서 치트 파일을 원문 그대로 보여 주는 화면을 열고(코드 공유 사이트라면 ‘Raw’ 버튼) 그 화면을 저장하세요.
finding-cheat_start_before_cheat_end = 위의 치트가 </cheat> 태그로 닫히기 전에 시작하는 치트가 { $count }개 있습니다. 치트 파일에서 두 항목에 같은 번호가 붙습니다.
finding-cheat_start_before_cheat_end-example = { $earlier_line }번째 줄 치트 안에 있는 { $line }번째 줄
finding-cheat_start_before_cheat_end-advice = 그 줄 위에 빠진 </cheat> 태그를 넣으세요.
finding-cheat_start_in_run_script = 위에 있는 상시 실행 스크립트의 "1=On" 줄이 아직 열려 있는 동안(</script> 태그 누락) 시작하는 치트가 { $count }개 있습니다. 치트 번호가 그 줄 끝에 이어서 기록되어 위 치트의 항목이 깨집니다.
finding-cheat_start_in_run_script-example = { $line }번째 줄({ $earlier_line }번째 줄의 상시 실행 스크립트가 열려 있는 상태)
finding-cheat_start_in_run_script-advice = 그 줄 위에 빠진 </script> 태그를 넣으세요.
finding-section_not_reached = 변환이 멈춘 줄보다 뒤에 있어 처리되지 못한 섹션이 { $count }개 있으며, 그 치트 파일은 만들어지지 않았습니다.
finding-section_not_reached-advice = 변환을 멈추게 한 문제를 고치고 파일을 다시 변환하세요. 그러면 해당 섹션의 치트 파일도 만들어집니다.
finding-section_name_hidden = 이름이 ‘.’ 문자로 시작하는 섹션이 { $count }개 있으며, 그 치트 파일의 이름도 ‘.’ 문자로 시작합니다(이름이 ‘..’인 섹션은 ‘...dat’ 파일이 됩니다). Linux와 macOS는 이런 파일을 일반 파일 목록에서 숨깁니다.
finding-script_start_in_run_script = 치트가 켜져 있는 동안이 아닌 다른 때(치트를 켜거나 끌 때 등) 실행되는 스크립트 중에서, 상시 실행 스크립트가 아직 열려 있는 동안(</script> 태그 누락) 시작하는 스크립트가 { $count }개 있습니다. 이 스크립트의 액션은 치트가 켜져 있는 동안 실행되는 것처럼 치트의 "1=On" 줄에 기록되었습니다.
finding-script_start_in_run_script-example = { $line }번째 줄({ $earlier_line }번째 줄의 스크립트 안)
finding-script_start_in_run_script-advice = 다른 스크립트가 시작되기 전에 상시 실행 스크립트를 </script> 태그로 닫으세요.
finding-run_script_start_in_run_script = 위에 있는 상시 실행 스크립트의 "1=On" 줄이 아직 열려 있는 동안(</script> 태그 누락) 시작하는 상시 실행 스크립트가 { $count }개 있습니다. 뒤에 시작한 스크립트 자신의 "1=On," 부분이 그 줄 끝에 이어서 기록되어 치트의 항목이 깨집니다.
finding-run_script_start_in_run_script-example = { $line }번째 줄({ $earlier_line }번째 줄의 상시 실행 스크립트가 열려 있는 상태)
finding-run_script_start_in_run_script-advice = 뒤의 상시 실행 스크립트가 시작되기 전에 빠진 </script> 태그를 넣으세요.
finding-run_script_open_at_end = 상시 실행 스크립트의 "1=On" 줄이 아직 열려 있는 채로(</script> 태그 누락) 끝나는 섹션이 { $count }개 있습니다. 그 치트 파일의 마지막 줄에는 줄 바꿈 문자가 없어, Pelagon에서 마지막 치트를 읽지 못할 수 있습니다.
finding-run_script_open_at_end-example = { $line }번째 줄({ $earlier_line }번째 줄의 상시 실행 스크립트가 아직 열려 있는 상태)
finding-run_script_open_at_end-advice = 상시 실행 스크립트가 끝나는 곳에 빠진 </script> 태그를 넣으세요.
finding-cheat_number_skipped = 치트 파일에서 번호를 하나 건너뛴 치트 항목이 { $count }개 있습니다. 그 위에 있는 </cheat> 태그가 아무 치트도 닫지 않았기 때문입니다(한 치트를 두 번 닫았거나, 섹션의 첫 치트보다 앞에 </cheat> 태그가 있는 경우).
finding-cheat_number_skipped-example = { $line }번째 줄({ $earlier_line }번째 줄의 불필요한 </cheat> 태그 다음)
finding-cheat_number_skipped-advice = 불필요한 </cheat> 태그를 지우세요.
finding-run_script_outside_cheat = 자기 치트 안에서 시작하지 않은 상시 실행 스크립트 속에서 주소와 값을 기록한 액션이 { $count }개 있습니다(그 스크립트가 앞의 치트에서 시작해 </script> 태그로 닫히지 않았거나, 어느 치트에도 속하지 않은 곳에 있는 경우). 그 주소와 값은 그 스크립트와 관계없는 치트의 항목이나, 치트 파일의 첫 항목보다 앞에 들어갔습니다.
finding-run_script_outside_cheat-example = { $cheat_line ->
        [0] { $line }번째 줄({ $earlier_line }번째 줄의 상시 실행 스크립트 안, 기록된 곳: 첫 항목보다 앞)
       *[other] { $line }번째 줄({ $earlier_line }번째 줄의 상시 실행 스크립트 안, 기록된 곳: { $cheat_line }번째 줄 치트의 항목)
    }
finding-run_script_outside_cheat-advice = 상시 실행 스크립트는 각각 자기 치트 안에서 </script> 태그로 닫으세요.
finding-section_name_not_on_windows = Windows에서 파일 이름으로 쓸 수 없는 섹션 이름이 { $count }개 있습니다. CON, NUL, COM1, LPT1 같은 장치 이름은 확장자가 붙어도 쓸 수 없고, < > : " |⁠ ? * 중 하나나 제어 문자가 들어 있는 이름도 쓸 수 없습니다. 여기서는 그 치트 파일이 만들어지지만, Windows에서는 이 파일을 쓸 수 없고 압축을 풀 때도 거부됩니다.
finding-section_name_not_on_windows-advice = 파일을 공유하거나 Windows에서 압축을 풀기 전에, XML 파일의 해당 줄에서 섹션 이름을 바꾸세요.
finding-section_name_case_twin = 앞선 섹션과 대소문자만 다른 섹션 이름이 { $count }개 있습니다. 여기서는 각각 따로 치트 파일이 만들어지지만, Windows에서는 두 이름이 같은 파일을 가리키므로 뒤의 파일이 앞의 파일을 덮어씁니다.
finding-section_name_case_twin-example = { $earlier_line }번째 줄과 대소문자만 다른 { $line }번째 줄
finding-section_name_case_twin-advice = XML 파일에서 두 섹션 중 하나의 이름을 바꾸세요.
finding-action_outside_run_script = 치트가 켜져 있는 동안이 아닌 다른 때(치트를 켜거나 끌 때 등) 실행되는 액션 { $count }개를 제외했습니다. 이런 액션은 언제나 제외됩니다. Pelagon은 치트가 켜져 있는 동안 기록하는 값만 다루기 때문입니다.
finding-names_unchecked = 이 파일은 섹션이 너무 많아 섹션 이름을 기억할 메모리가 부족했습니다. 뒤쪽 섹션은 앞선 섹션과 이름이 겹치는지 확인하지 못했으므로, 여기에 아무 표시 없이 한 파일이 다른 파일을 덮어썼을 수 있습니다.
examples-first = 예를 들어 { $where }
examples-next = ; { $where }
examples-end = .

## Why a section's cheat file could not be made, by the converter's name for each cause

cause-name_holds_slash = 섹션 이름에 ‘/’ 문자가 있어 Cheats 폴더 밖을 가리키게 됩니다
cause-name_holds_backslash = 섹션 이름에 ‘\’ 문자가 있어 Cheats 폴더 밖을 가리키게 됩니다
cause-name_holds_nul = 섹션 이름에 파일 이름을 끝내 버리는 NUL 바이트가 있습니다
cause-name_special_on_windows = 섹션 이름이 Windows에서 장치용으로 예약한 이름이거나, 이름에 ‘:’ 문자가 있습니다
cause-cheats_not_a_folder = 폴더가 있어야 할 자리에 Cheats라는 파일이 있습니다
cause-folder_in_the_way = 파일이 있어야 할 자리에 같은 이름의 폴더가 있습니다
cause-device_in_the_way = 시스템에 따르면 파일이 있어야 할 자리에 파일이 아닌 장치가 있습니다
cause-permission_denied = 시스템에서 파일 쓰기 권한을 거부했습니다
cause-name_too_long = 섹션 이름이 파일 이름으로 쓸 수 있는 길이보다 깁니다
cause-name_not_taken = 섹션 이름에 파일 이름에 쓸 수 없는 문자가 있습니다
cause-disk_full = 디스크가 가득 찼습니다
cause-other = 파일을 만들 수 없었습니다

## What ended a file's conversion, by the converter's name for each outcome

outcome-converting = 변환이 끝나지 않았습니다
outcome-converted = 변환되었습니다
outcome-input_not_read = 파일을 끝까지 읽을 수 없었습니다
outcome-section_not_created = 섹션의 치트 파일을 만들 수 없었습니다
outcome-output_not_written = 치트 파일을 끝까지 쓸 수 없었습니다
outcome-input_not_opened = 파일을 열 수 없었습니다
cause-input_not_read = 파일을 끝까지 읽을 수 없었습니다. 선택한 뒤에 파일이 옮겨졌거나 이름이나 내용이 바뀌었을 수 있습니다. 파일을 다시 선택하세요.
cause-input_not_opened = 파일을 열 수 없었습니다. 선택한 뒤에 파일이 옮겨졌거나 이름이 바뀌었거나 삭제되었을 수 있습니다. 파일을 다시 선택하세요.
cause-on-line = 원인({ $line }번째 줄): { $cause }.
cause-name-needs-change = 다른 폴더를 골라도 해결되지 않습니다. XML 파일에서 섹션 이름을 바꾸어야 합니다.
program-note-name = 아래에 메시지가 나오는 명령줄 프로그램은 치트 파일을 만들지 못하면 원인과 관계없이 늘 같은 조언을 합니다. 하지만 이 경우에는 위에서 말한 대로 다른 폴더를 골라도 해결되지 않습니다.

## Each file's state: in its heading, in the top line's counts, in its numbers

state-counted-ended_early = 중도 종료 { $count }개
state-counted-stopped = 중지 { $count }개
state-counted-nothing_made = 만든 치트 파일 없음 { $count }개
state-counted-nothing_kept = 남은 것 없음 { $count }개
state-counted-part_kept = 일부만 남음 { $count }개
state-counted-cheats_do_nothing = 효과 없는 치트 있음 { $count }개
state-counted-ready = 준비 완료 { $count }개
state-counted-not_converted = 변환 안 됨 { $count }개
state-count = 파일 { $count }개: { $states }.
state-ready = 준비 완료
state-stopped-by-stop = 중지: 변환하는 도중에 ‘중지’를 눌렀습니다
state-ended_early = 중도 종료: { $outcome }
state-ended_early-failed = 중도 종료: 변환에 실패했습니다
state-nothing_made = 만든 치트 파일 없음: { $why }
state-nothing_kept = 남은 것 없음: 뒤에 변환한 파일이 이 파일의 치트 파일 { $files }개를 덮어썼습니다
state-part_kept = 일부만 남음: { $why }
state-cheats_do_nothing = 치트 파일은 만들었지만 { $what }
state-not_converted = 변환 안 됨: 차례가 오기 전에 ‘중지’를 눌렀습니다
nothing-made-not-read = 아무것도 읽지 못했습니다
nothing-made-web-page = 치트 파일이 아니라 웹 페이지입니다
nothing-made-empty = 파일이 비어 있습니다
nothing-made-end-mark = 파일이 바이트 0x1A(Ctrl-Z, 파일 끝 표시)로 시작해서 그 자리에서 끝납니다
nothing-made-byte-order-mark = 섹션 구분자가 바이트 순서 표식(BOM)에 가려 있습니다
nothing-made-cheats-without-section = 치트 { $cheats }개를 넣을 섹션이 없습니다
nothing-made-no-section = 치트 섹션이 하나도 없습니다
part-kept-lost = 치트 { $read }개 중 { $lost }개가 결과에 없습니다
part-kept-all-lost = { $read ->
        [1] 치트가 결과에 없습니다
       *[other] 치트 { $read }개가 모두 결과에 없습니다
    }
part-kept-replaced = 뒤에 변환한 파일이 치트 파일 { $files }개 중 { $replaced }개를 덮어썼습니다
do-nothing-no-cheat = 치트가 하나도 없습니다
do-nothing-all = { $cheats ->
        [1] 치트가 Pelagon에서 아무 효과가 없습니다
       *[other] 치트 { $cheats }개 모두 Pelagon에서 아무 효과가 없습니다
    }
do-nothing-some = 치트 { $cheats }개 중 { $idle }개는 Pelagon에서 아무 효과가 없습니다
counts-read-before-stop = 중지 전까지 읽은 부분: { $lines }줄, 섹션 { $sections }개, 치트 { $cheats }개
counts-stopped = 중도 종료 전까지 읽은 부분: { $lines }줄, 남은 치트 파일 { $files }개
counts-lines = { $lines }줄
counts-made = 치트 파일 { $files }개, 치트 { $cheats }개
counts-kept = 남은 치트 파일 { $files }개, 치트 { $cheats }개
stopped-unfinished = { $line }번째 줄 섹션에서 만들던 치트 파일({ $name })은 완성되지 않아 결과에 없습니다.
stopped-completed = 중지 전에 완성된 치트 파일 { $files }개는 결과에 남아 있습니다.
stopped-advice = 파일 전체를 얻으려면 위의 버튼으로 이 파일을 처음부터 다시 변환해 이 결과에 넣으세요.
cheat-file-cheats = 치트 { $cheats }개

## What only the batch knows: files of two inputs with one name

replaced-by-later = 이번 일괄 변환에서 뒤에 오는 파일에 같은 이름의 섹션이 있어, 그 파일이 { $all ->
        [yes] { $replaced ->
            [1] 이 파일의 치트 파일을
           *[other] 이 파일의 치트 파일 { $replaced }개를 모두
        }
       *[no] 이 파일의 치트 파일 { $files }개 중 { $replaced }개를
    } 덮어썼습니다. 그래서 덮어쓰인 치트 파일의 치트는 결과에 없습니다.
replaced-by-later-advice = XML 파일에서 두 섹션 중 하나의 이름을 바꾸거나, 파일을 하나씩 따로 변환해 파일마다 결과를 따로 만드세요.
replaced-by-later-example = { $line }번째 줄의 { $name }(덮어쓴 곳: { $by_file } 파일 { $by_line }번째 줄)
replaced-earlier = 이번 일괄 변환에서 앞선 파일이 만든 치트 파일과 같은 이름의 치트 파일을 만들어, 그 파일을 덮어쓴 섹션이 { $count }개 있습니다.
replaced-earlier-example = { $of_file } 파일 { $of_line }번째 줄의 파일을 덮어쓴 { $line }번째 줄({ $name })

## Cheat files that Windows will not take as they are, in the zip or a folder

windows-heading = Windows에서 압축을 풀기 전에
windows-intro = 아래 치트 파일은 이대로는 Windows에서 쓸 수 없고, Windows에서 압축을 풀 때도 거부됩니다. 이름은 그 이름이 나온 XML 파일에서 고쳐야 하므로, 이 페이지는 이 파일을 명령줄 프로그램이 만드는 그대로 둡니다.
windows-refused-reserved_character = { $name }({ $input } 파일 { $line }번째 줄): Windows에서는 파일 이름에 { $part } 문자를 쓸 수 없습니다. { $line }번째 줄에서 그 섹션 이름을 바꾸고 파일을 다시 변환하세요.
windows-refused-control_character = { $name }({ $input } 파일 { $line }번째 줄): 이름에 제어 문자가 들어 있는데, Windows에서는 파일 이름에 제어 문자를 쓸 수 없습니다. { $line }번째 줄에서 그 섹션 이름을 바꾸고 파일을 다시 변환하세요.
windows-refused-device_name = { $name }({ $input } 파일 { $line }번째 줄): Windows는 { $part } 이름을 장치용으로 예약해 두었기 때문에, 확장자가 붙어도 그 이름으로는 파일을 만들지 않습니다. { $line }번째 줄에서 그 섹션 이름을 바꾸고 파일을 다시 변환하세요.
windows-twin = { $name }({ $input } 파일 { $line }번째 줄), { $other }({ $other_input } 파일 { $other_line }번째 줄): 두 이름은 대소문자만 다릅니다. Windows에서는 둘이 같은 파일이 되어, 나중에 압축을 푼 파일이 다른 파일을 덮어씁니다. 두 섹션 중 하나의 이름을 바꾸고 그 파일을 다시 변환하세요.
windows-more = 이런 치트 파일이 { $count }개 더 있으며, 아래 치트 파일 목록에 표시되어 있습니다.
windows-counted = 치트 파일 { $count }개는 Windows에서 그대로는 압축을 풀 수 없습니다. 아래의 ‘Windows에서 압축을 풀기 전에’ 항목을 보세요.
windows-mark-refused = Windows에서 쓸 수 없는 이름
windows-mark-twin = Windows에서 { $other } 파일과 겹치는 이름

## The top line of a result

kept-cheats = 치트 파일 { $files }개, 치트 { $cheats }개.
kept-cheats-idle = 치트 파일 { $files }개, 치트 { $cheats }개(그중 { $idle }개는 Pelagon에서 아무 효과가 없습니다).
one-file-heading = { $heading }.
one-file-stopped-none = 중도 종료 전에 완성된 치트 파일은 없습니다.
one-file-stopped-kept = 중도 종료 전에 완성된 치트 파일 { $files }개는 준비되었습니다.
ready = 준비 완료: { $cheats }
one-file-made-idle = 치트 파일 { $files }개를 만들었지만, { $what }.
one-file-made-empty = 치트 파일 { $files }개를 만들었지만, 치트가 하나도 없습니다.
ended-early-at = { $name } 파일의 변환이 { $line }번째 줄에서 중도 종료되었습니다: { $why }.
ended-early-unread = { $name } 파일의 변환이 중도 종료되었습니다: { $outcome }.
ended-early-unreached = 그 줄 뒤에 있는 섹션 { $sections }개는 처리되지 못해 치트 파일이 만들어지지 않았습니다.
ended-early-rename = 파일의 { $line }번째 줄에서 그 섹션 이름을 바꾸고 파일을 다시 변환하세요.
ended-early-again = 그 문제를 고친 뒤 파일을 다시 변환하세요.
ended-early-more = 중도 종료된 파일이 { $count }개 더 있습니다. 아래를 보세요.
stopped-while-converting = { $name } 파일을 변환하는 도중에 중지했습니다.
stopped-while-converting-of = { $name } 파일을 변환하는 도중에 중지했습니다(파일 { $count }개 중 { $number }번째).
stopped-none-kept = 중지 전에 완성된 치트 파일은 없습니다.
stopped-kept = 중지 전에 완성된 치트 파일 { $files }개는 결과에 남아 있습니다.
see-below = 확인이 필요한 내용은 아래를 보세요.
nothing-needs-look = 확인이 필요한 것은 없습니다.
files-need-look = 확인이 필요한 파일이 { $count }개 있습니다: { $names }.
zip-not-offered = Cheats.zip은 제공되지 않습니다. 일반 zip 파일에는 파일을 { $files }개까지, 용량은 { $gibibytes } GiB까지만 담을 수 있습니다. 파일을 하나씩 다운로드하세요.
result-for-one = { $name } 파일의 결과입니다.
result-for-many = 파일 { $count }개의 결과입니다: { $names }.
next-step-folder = Pelagon은 자기 폴더 안의 Cheats 폴더에서 치트 파일을 읽습니다.
next-step-folder-example = Pelagon은 자기 폴더 안의 Cheats 폴더에서 치트 파일을 읽습니다(예: { $example }).
next-step-zip = Cheats.zip에는 그런 폴더가 들어 있습니다. Pelagon 폴더(Cheats 폴더가 있거나 앞으로 생길 폴더)에 압축을 풀면, 그 안의 파일이 기존 파일과 함께 들어갑니다. Cheats 폴더 안에는 풀지 마세요. 그러면 Pelagon에서 읽지 않는 { $nested } 폴더가 생깁니다.
next-step-save = ‘폴더에 저장…’을 누르고 Pelagon 폴더나 Cheats 폴더를 고르면, 그 Cheats 폴더에 파일을 넣습니다.
next-step-save-or-download = ‘폴더에 저장…’을 누르고 Pelagon 폴더나 Cheats 폴더를 고르면, 그 Cheats 폴더에 파일을 넣습니다. 아래에서 파일을 하나씩 다운로드할 수도 있습니다.

## What a choice of files left out

folder-without-xml = 폴더에 .xml 파일이 없어 아무것도 변환하지 않았습니다.
folder-without-xml-others = 폴더에 .xml 파일이 없어 아무것도 변환하지 않았습니다(건너뛴 다른 파일 { $count }개: { $names }).
folder-skipped = .xml이 아닌 파일 { $count }개를 건너뛰었습니다: { $names }.

## The status line, and what the page says while it converts

status-loading = 변환기를 불러오는 중…
status-ready = 준비 완료: 치트 파일을 선택하세요.
status-converting-one = { $name } 파일을 변환하는 중…
status-converting = 파일 { $count }개를 변환하는 중…
status-converting-rest = { $name } 파일부터 남은 파일 { $count }개를 변환하는 중…
status-nothing-to-convert = 변환할 것이 없습니다. 치트 파일(.xml)이나 그런 파일이 들어 있는 폴더를 선택하거나 끌어다 놓으세요.
status-unsupported-workers = 이 페이지를 쓰려면 WebAssembly와 Web Workers를 지원하는 브라우저(최신 Chromium, Firefox, Edge 또는 Safari 16.4 이상)가 필요합니다. 명령줄 프로그램 mess2pelagon은 브라우저 없이도 같은 파일을 변환합니다.
status-unsupported-simd = 이 페이지를 쓰려면 WebAssembly SIMD를 지원하는 브라우저(최신 Chromium, Firefox, Edge 또는 Safari 16.4 이상)가 필요합니다. 명령줄 프로그램 mess2pelagon은 브라우저 없이도 같은 파일을 변환합니다.
status-drop-unreadable = 끌어다 놓은 항목을 읽을 수 없었습니다({ $error }). 대신 ‘폴더 선택…’으로 폴더를 고를 수 있습니다.
status-not-loaded = 변환기를 불러올 수 없었습니다: { $error }
status-converter-stopped = 변환기가 멈췄습니다: { $error }
status-converter-stopped-unknown = 변환기가 멈췄습니다: 워커에서 오류가 발생했습니다
reading-one = { $name } 파일을 읽는 중
reading-of = { $name } 파일을 읽는 중(파일 { $count }개 중 { $number }번째)
read-of = { $total } 중 { $read }
read-so-far = 읽은 양: { $read }
convert-not-converted = 변환되지 않은 파일 { $count }개 변환
convert-again = { $name } 파일을 처음부터 다시 변환
convert-again-and-rest = { $name } 파일을 처음부터 다시, 변환되지 않은 파일 { $count }개와 함께 변환

## The result's lists and the file shown

size-bytes = { $bytes }바이트
size-kilobytes = { NUMBER($size, minimumFractionDigits: 1, maximumFractionDigits: 1) } kB
size-megabytes = { NUMBER($size, minimumFractionDigits: 1, maximumFractionDigits: 1) } MB
size-gigabytes = { NUMBER($size, minimumFractionDigits: 1, maximumFractionDigits: 1) } GB
page-one = 파일 { $count }개 중 { $number }번째
page-range = 파일 { $count }개 중 { $first }–{ $last }번째
batch-heading = 파일별 내용(파일 { $count }개)
batch-heading-stopped = 파일별 내용(파일 { $count }개, 끝나기 전에 멈춘 파일 { $stopped }개를 맨 앞에 표시)
batch-heading-not-converted = 파일별 내용(파일 { $count }개, 변환되지 않은 파일 { $not_converted }개)
batch-heading-stopped-not-converted = 파일별 내용(파일 { $count }개, 끝나기 전에 멈춘 파일 { $stopped }개를 맨 앞에 표시, 변환되지 않은 파일 { $not_converted }개)
files-heading = 만든 치트 파일({ $count }개): 내용을 보려면 하나를 선택하세요
needs-look = 확인이 필요합니다.
nothing-in-it-needs-look = 이 파일에는 확인이 필요한 것이 없습니다.
program-says = 명령줄 프로그램의 메시지(종료 코드 { $status })
download = 다운로드
download-file = { $name } 다운로드
file-entry-counts = ({ $cheats })
file-entry-counts-size = ({ $cheats }, { $size })
viewer-size-part = 전체 { $size } 중 앞부분 { $shown }만 표시합니다. 나머지는 파일을 다운로드해서 보세요.

## Saving into a folder

saving-no-folder = 폴더를 선택하지 않아 아무것도 저장하지 않았습니다.
saving-folder-not-opened = 폴더를 열 수 없어({ $error }) 아무것도 저장하지 않았습니다.
saving-looking = { $where } 폴더를 확인하는 중…
saving-would-replace = { $where } 폴더에 이미 있어서 덮어쓰게 되는 파일이 { $count }개 있습니다:
saving-nothing-replaced = 아무것도 저장하지 않았습니다. 덮어쓴 파일은 없습니다.
saving-one-of = { $where } 폴더에 저장하는 중(파일 { $count }개 중 { $number }번째)…
saving-saved = 파일 { $count }개를 { $where } 폴더에 저장했습니다.
saving-saved-some = 파일 { $count }개 중 { $saved }개를 { $where } 폴더에 저장했고, { $failed }개는 저장하지 못했습니다:
saving-not-saved = { $name }: 저장하지 못했습니다({ $error })
saving-cheats-not-made = { $folder } 폴더 안에 Cheats 폴더를 만들 수 없어({ $error }) 아무것도 저장하지 않았습니다.
saving-cheats-not-made-unnamed = 선택한 폴더 안에 Cheats 폴더를 만들 수 없어({ $error }) 아무것도 저장하지 않았습니다.
