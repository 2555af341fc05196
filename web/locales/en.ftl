# The page's words in English, the source of every other language's
# catalogue. Each message is a whole sentence or a whole part of one, with
# its variables named; plural forms are chosen on a number by the
# language's rules. What stays as it is in every language: the folder name
# Cheats, Cheats.zip, .dat, file and section names, tags and forms shown
# as examples, Pelagon, MESS and mess2pelagon.

## The page itself

page-title = mess2pelagon: MESS XML cheats to Pelagon cheat files
page-heading = MESS XML cheats to Pelagon cheat files
# { $dat } and { $zip } are shown as code: ".dat" and "Cheats.zip".
page-intro = Choose cheat files in the XML form of the MESS emulator. They are converted into the { $dat } cheat files that Pelagon reads, one per section, ready to download as { $zip }, or, where the browser can, to save straight into Pelagon's folder.
# { $program } is shown as code: "mess2pelagon".
page-privacy = Your files never leave this computer: the conversion runs inside this page, with the same converter as the command-line program { $program }. Nothing is uploaded, and the page works without a network.
language-label = Language
choose-files = Choose files…
choose-folder = Choose a folder…
# { $xml } is ".xml" and { $cheats } is "Cheats", shown as code.
drop-hint = Cheat files in the XML form of MESS ({ $xml }), or a folder that holds them; or drop them anywhere on this page. Several files are converted in the order listed, into one { $cheats } folder.
choice-replaces = A new choice replaces the result below.
stop = Stop
drop-refused = The files dropped were not taken: a conversion is under way. Drop them again once it is done, or press Stop first.
result-title = Result
download-zip = Download Cheats.zip
save-into-folder = Save into a folder…
saving-title = Saving into a folder
save-replace = Replace them
save-cancel = Cancel
previous-page = Previous page
next-page = Next page
viewer-close = Close
# { $program } is shown as code: "mess2pelagon".
page-footer = Names and descriptions are copied exactly as they stand in the XML file: the files are the very ones the command-line program { $program } makes from it.

## Numbers and lists

# "a.xml, b.xml, c.xml and 4 more": { $names } is the first few, listed.
names-and-more = { $names } and { $more } more
line = line { $line }
# A cheat's, a section's or a cheat file's name, or a character of one, set
# apart in the sentence around it as the language quotes.
quoted-name = "{ $name }"

## What the account of a file found, by the converter's name for each kind

# { $names } are the names of the first cheats, each as quoted-name.
cheat-names = (the first: { $names })
place-for-cheats-advice = Add a line such as <cheat desc="-= Game name =-"/> above the first cheat: it names the cheat file they go into.
finding-action_without_pair = { $count } of { $actions ->
        [one] { $actions } action
       *[other] { $actions } actions
    } that run while a cheat is on gave no address and value and { $count ->
        [one] was
       *[other] were
    } left out.
# { $skipped } is the count of characters before the address; { $example } the example action.
finding-action_without_pair-advice = Such actions give their address in the form maincpu.pb@ADDRESS=VALUE, which Pelagon's cheat files cannot hold: an action converts when its address and value stand after the first { $skipped } characters, as in { $example }.
# { $skipped } and { $example } as above; said of an action whose address stands among the characters passed over.
finding-action_without_pair-advice-skipped = Where an action's address stands within the first { $skipped } characters after <action>, which are passed over, move it behind them, as in { $example }.
finding-number_past_window = { $count ->
        [one] { $count } action gives an address and value, but the cheat does not write them as the line says
       *[other] { $count } actions give an address and value, but the cheat does not write them as the lines say
    }: a number runs past the { $window } characters that are read, or a value is cut off inside its "0x" or written with a sign.
finding-number_past_window-advice = An address of up to 6 digits, "=" and a value of up to 2 digits fit.
# { $names } is cheat-names, or nothing.
finding-cheat_line_before_section-cheats = { $count ->
        [one] { $count } cheat comes before the first section and was not written: no cheat file is open for it yet{ $names }.
       *[other] { $count } cheats come before the first section and were not written: no cheat file is open for them yet{ $names }.
    }
finding-cheat_line_before_section = { $count ->
        [one] { $count } script or action line comes
       *[other] { $count } script or action lines come
    } before the first section and wrote nothing: no cheat file is open for them yet.
finding-section_replaced = { $count ->
        [one] { $count } section has
       *[other] { $count } sections have
    } the name of an earlier section of this file, and its file replaced the earlier one.
finding-section_replaced-example = line { $line } replaced the file of line { $earlier_line }
finding-section_file_not_created = A section's cheat file could not be made, and the conversion stopped there.
finding-section_file_not_created-example = line { $line }: { $cause }
finding-section_name_not_utf8 = { $count ->
        [one] { $count } section name is not UTF-8: the page names its file
       *[other] { $count } section names are not UTF-8: the page names their files
    } with { "\uFFFD" } in place of each byte it cannot read, where the command-line program keeps the bytes.
finding-section_name_empty = { $count ->
        [one] { $count } section has an empty name, so its cheat file
       *[other] { $count } sections have an empty name, so their cheat file
    } is named ".dat": Linux and macOS hide such a file from plain listings.
finding-section_name_has_control = { $count ->
        [one] { $count } section name holds
       *[other] { $count } section names hold
    } a control character, which goes into the file's name as it stands: Windows refuses such names.
finding-input_ended_at_end_mark = The file ends at a byte 0x1A (Ctrl-Z, an end-of-file mark), as files did on old systems: { $after ->
        [0] nothing follows it.
        [one] the { $after } byte after it was not read.
       *[other] the { $after } bytes after it were not read.
    }
finding-line_in_pieces = { $count ->
        [one] { $count } line has { $piece } bytes or more before its line feed and was
       *[other] { $count } lines have { $piece } bytes or more before their line feed and were
    } read in pieces of { $piece }, each piece as a line of its own.
finding-separator_without_terminator = { $count ->
        [one] { $count } section separator lacks
       *[other] { $count } section separators lack
    } its closing " =-"/>": the name was taken up to the closing quotation mark, or to the line's end where none follows.
finding-cheat_start_without_terminator = { $count ->
        [one] { $count } cheat start lacks
       *[other] { $count } cheat starts lack
    } its closing '">': the description was taken up to the next quotation mark, or to the line's end where none follows.
finding-cheat_without_pair = { $count } of { $cheats ->
        [one] { $cheats } cheat
       *[other] { $cheats } cheats
    } wrote no address and value: none of { $count ->
        [one] its actions gave one, so it does
       *[other] their actions gave one, so they do
    } nothing when switched on in Pelagon.
finding-input_empty = The file is empty: there is nothing in it to convert.
finding-input_empty-advice = Was it the file you meant? Choose the cheat file itself (.xml) again.
finding-no_section = The file holds no cheats: no line begins with <cheat desc="-= , which starts a section and its cheat file.
finding-no_section-advice = Is this a MESS cheat file? Such a file holds lines such as <cheat desc="-= Game name =-"/>, each followed by its cheats.
finding-cheats_without_section = The file holds { $cheats ->
        [one] { $cheats } cheat
       *[other] { $cheats } cheats
    }, but no section separator to open a cheat file for them, so none was written.
finding-tag_behind_byte_order_mark = { $count ->
        [one] { $count } line begins
       *[other] { $count } lines begin
    } with a byte order mark (the bytes EF BB BF that some editors put first), which hides the tag behind it: the line was read as no tag at all.
finding-tag_behind_byte_order_mark-advice = Save the file as "UTF-8" rather than "UTF-8 with BOM", or remove the mark, and convert it again.
finding-nothing_before_end_mark = The file begins with a byte 0x1A (Ctrl-Z, an end-of-file mark), which ends it for the converter: nothing after it was read, so nothing was made.
finding-nothing_before_end_mark-advice = Was it the file you meant? Its cheats, if it has any, stand behind that byte.
finding-input_is_web_page = This file is a web page (it begins with <!DOCTYPE html> or <html>), not a cheat file: the page that showed the cheat file was saved, not the file.
finding-input_is_web_page-advice = Open the cheat file's plain view in the browser (on a code site, its "Raw" button) and save that.
finding-cheat_start_before_cheat_end = { $count ->
        [one] { $count } cheat starts before the cheat above it
       *[other] { $count } cheats start before the cheat above them
    } was ended by </cheat>: both records bear the same number in the cheat file.
finding-cheat_start_before_cheat_end-example = line { $line }, inside the cheat of line { $earlier_line }
finding-cheat_start_before_cheat_end-advice = Add the missing </cheat> above the line.
finding-cheat_start_in_run_script = { $count ->
        [one] { $count } cheat starts while the run script above it still has its "1=On" line open (its </script> is missing): the cheat's number is written onto the end of that line, and the record of the cheat above breaks.
       *[other] { $count } cheats start while the run script above them still has its "1=On" line open (its </script> is missing): each cheat's number is written onto the end of that line, and the record of the cheat above breaks.
    }
finding-cheat_start_in_run_script-example = line { $line }, while the run script of line { $earlier_line } is open
finding-cheat_start_in_run_script-advice = Add the missing </script> above the line.
finding-section_not_reached = { $count ->
        [one] { $count } section comes after the line where the conversion stopped: it was never reached, and no cheat file was made for it.
       *[other] { $count } sections come after the line where the conversion stopped: they were never reached, and no cheat file was made for them.
    }
finding-section_not_reached-advice = Mend what stopped the conversion and convert the file again: these sections are then made too.
finding-section_name_hidden = { $count ->
        [one] { $count } section name begins with ".", and so does its cheat file's name
       *[other] { $count } section names begin with ".", and so do their cheat files' names
    } (a section named ".." makes "...dat"): Linux and macOS hide such files from plain listings.
finding-script_start_in_run_script = { $count ->
        [one] { $count } script that runs at another time than while a cheat is on (such as when it is switched on or off) begins while a run script is still open (its </script> is missing): its actions were written into the cheat's "1=On" line, as if they ran while the cheat is on.
       *[other] { $count } scripts that run at another time than while a cheat is on (such as when it is switched on or off) begin while a run script is still open (its </script> is missing): their actions were written into the cheat's "1=On" line, as if they ran while the cheat is on.
    }
finding-script_start_in_run_script-example = line { $line }, in the script of line { $earlier_line }
finding-script_start_in_run_script-advice = Close the run script with </script> before the other script begins.
finding-run_script_start_in_run_script = { $count ->
        [one] { $count } run script starts while the run script above it still has its "1=On" line open (its </script> is missing): its own "1=On," was written onto the end of that line, and the cheat's record breaks.
       *[other] { $count } run scripts start while the run script above them still has its "1=On" line open (its </script> is missing): each one's own "1=On," was written onto the end of that line, and the cheat's record breaks.
    }
finding-run_script_start_in_run_script-example = line { $line }, while the run script of line { $earlier_line } is open
finding-run_script_start_in_run_script-advice = Add the missing </script> before the later run script begins.
finding-run_script_open_at_end = { $count ->
        [one] { $count } section ends while a run script's "1=On" line is still open (its </script> is missing): the last line of its cheat file has no line end, and Pelagon may not read its last cheat.
       *[other] { $count } sections end while a run script's "1=On" line is still open (its </script> is missing): the last line of each one's cheat file has no line end, and Pelagon may not read its last cheat.
    }
finding-run_script_open_at_end-example = line { $line }, with the run script of line { $earlier_line } still open
finding-run_script_open_at_end-advice = Add the missing </script> where the run script ends.
finding-cheat_number_skipped = { $count ->
        [one] { $count } cheat's record skips a number in the cheat file, because a </cheat> above it ended no cheat (a cheat ended twice, or a </cheat> before the section's first cheat).
       *[other] { $count } cheats' records skip a number in the cheat file, because a </cheat> above each ended no cheat (a cheat ended twice, or a </cheat> before the section's first cheat).
    }
finding-cheat_number_skipped-example = line { $line }, after the extra </cheat> of line { $earlier_line }
finding-cheat_number_skipped-advice = Remove the extra </cheat>.
finding-run_script_outside_cheat = { $count ->
        [one] { $count } action wrote its address and value for a run script that did not begin in its cheat (the run script began in an earlier cheat and was never closed by </script>, or stands outside any cheat): the pair went into the record of a cheat that the run script is not part of, or before the cheat file's first record.
       *[other] { $count } actions wrote their address and value for a run script that did not begin in their cheat (the run script began in an earlier cheat and was never closed by </script>, or stands outside any cheat): the pairs went into the record of a cheat that the run script is not part of, or before the cheat file's first record.
    }
# { $cheat_line } is the line of the cheat whose record the pair went into; 0 before the first record.
finding-run_script_outside_cheat-example = { $cheat_line ->
        [0] line { $line }, in the run script of line { $earlier_line }, before the first record
       *[other] line { $line }, in the run script of line { $earlier_line }, into the record of the cheat of line { $cheat_line }
    }
finding-run_script_outside_cheat-advice = Close each run script with </script> inside its own cheat.
finding-section_name_not_on_windows = { $count ->
        [one] { $count } section name cannot be a file name on Windows (a device's name such as CON, NUL, COM1 or LPT1, also with an extension, or a name that holds one of < > : " |⁠ ? * or a control character): its cheat file is made here, but Windows, and unzipping on Windows, will refuse it.
       *[other] { $count } section names cannot be file names on Windows (a device's name such as CON, NUL, COM1 or LPT1, also with an extension, or a name that holds one of < > : " |⁠ ? * or a control character): their cheat files are made here, but Windows, and unzipping on Windows, will refuse them.
    }
finding-section_name_not_on_windows-advice = Before you share the files or unzip them on Windows, rename the section in the XML file, at its line.
finding-section_name_case_twin = { $count ->
        [one] { $count } section name differs from an earlier section's only in letter case: here it makes a cheat file of its own, but on Windows the two names make one file, and the later replaces the earlier.
       *[other] { $count } section names each differ from an earlier section's only in letter case: here each makes a cheat file of its own, but on Windows the two names make one file, and the later replaces the earlier.
    }
finding-section_name_case_twin-example = line { $line }, as line { $earlier_line } but for letter case
finding-section_name_case_twin-advice = Rename one of the two sections in the XML file.
finding-action_outside_run_script = { $count ->
        [one] { $count } action that runs at another time than while a cheat is on (such as when it is switched on or off) was left out
       *[other] { $count } actions that run at another time than while a cheat is on (such as when it is switched on or off) were left out
    }, as such actions always are: Pelagon keeps what a cheat writes while it is on.
finding-names_unchecked = This file has so many sections that memory ran out for their names: the later ones were not checked for names an earlier section used, so a file may have replaced another without a word here.
# A finding's first lines: "For example, line 3: <code>; line 9: <code>."
examples-first = For example, { $where }
examples-next = ; { $where }
examples-end = .

## Why a section's cheat file could not be made, by the converter's name for each cause

cause-name_holds_slash = the section name holds a "/", which would reach outside the Cheats folder
cause-name_holds_backslash = the section name holds a "\", which would reach outside the Cheats folder
cause-name_holds_nul = the section name holds a NUL byte, which ends a file name
cause-name_special_on_windows = the section name is one Windows keeps for a device, or holds a ":"
cause-cheats_not_a_folder = a file named Cheats stands where the folder should be
cause-folder_in_the_way = a folder of the file's name stands where the file should be
cause-device_in_the_way = the system says a device, not a file, stands where the file should be
cause-permission_denied = the system denied permission to write the file
cause-name_too_long = the section name is longer than a file name may be
cause-name_not_taken = the section name holds a character that file names cannot hold
cause-disk_full = the disk is full
cause-other = the file could not be made

## What ended a file's conversion, by the converter's name for each outcome

outcome-converting = not finished
outcome-converted = converted
outcome-input_not_read = the file could not be read to its end
outcome-section_not_created = a section's cheat file could not be made
outcome-output_not_written = a cheat file could not be written whole
outcome-input_not_opened = the file could not be opened
cause-input_not_read = The file could not be read to its end: it may have been moved, renamed or changed since it was chosen. Choose it again.
cause-input_not_opened = The file could not be opened: it may have been moved, renamed or deleted since it was chosen. Choose it again.
cause-on-line = The cause: on line { $line }, { $cause }.
cause-name-needs-change = No folder will help: the section needs another name in the XML file.
program-note-name = The command-line program, whose message is below, gives the same advice for every cheat file it cannot make, whatever the cause: for this one, as said above, no folder will help.

## Each file's state: in its heading, in the top line's counts, in its numbers

# The top line counts the files of each state: "3 files: 1 ready, 1 stopped."
state-counted-ended_early = { $count } ended early
state-counted-stopped = { $count } stopped
state-counted-nothing_made = { $count } with nothing made
state-counted-nothing_kept = { $count } with nothing kept
state-counted-part_kept = { $count } with cheats left out
state-counted-cheats_do_nothing = { $count } with cheats that do nothing
state-counted-ready = { $count } ready
state-counted-not_converted = { $count } not converted
# { $states } is the states counted, listed.
state-count = { $count ->
        [one] { $count } file
       *[other] { $count } files
    }: { $states }.
state-ready = Ready
# A file the person stopped with Stop, and one whose conversion ended
# early by itself, at an error: two states, each with its own words.
state-stopped-by-stop = Stopped: Stop was pressed while it was being converted
# { $outcome } is one of the outcome- messages.
state-ended_early = Ended early: { $outcome }
state-ended_early-failed = Ended early: the conversion failed
# { $why } is one of the nothing-made- messages.
state-nothing_made = Nothing made: { $why }
state-nothing_kept = { $files ->
        [one] Nothing kept: a later file replaced its cheat file
       *[other] Nothing kept: later files replaced its { $files } cheat files
    }
# { $why } is part-kept-lost or part-kept-replaced.
state-part_kept = Part kept: { $why }
# { $what } is one of the do-nothing- messages.
state-cheats_do_nothing = Made, but { $what }
state-not_converted = Not converted: Stop came before its turn
nothing-made-not-read = nothing was read
nothing-made-web-page = it is a web page, not a cheat file
nothing-made-empty = the file is empty
nothing-made-end-mark = it begins with a byte 0x1A (Ctrl-Z, an end-of-file mark), which ends it
nothing-made-byte-order-mark = its section separator is hidden behind a byte order mark
nothing-made-cheats-without-section = { $cheats ->
        [one] its { $cheats } cheat has no section to go into
       *[other] its { $cheats } cheats have no section to go into
    }
nothing-made-no-section = it holds no section of cheats
# { $lost } of the { $read } cheats the file held are not in the result.
# Some of the cheats the file held, not all: { $lost } of its { $read }.
part-kept-lost = { $lost } of its { $read } cheats { $lost ->
        [one] is
       *[other] are
    } not in the result
part-kept-all-lost = { $read ->
        [one] its cheat is not in the result
       *[other] its { $read } cheats are not in the result
    }
part-kept-replaced = a later file replaced { $replaced } of its { $files ->
        [one] { $files } cheat file
       *[other] { $files } cheat files
    }
do-nothing-no-cheat = no cheat is in it
do-nothing-all = { $cheats ->
        [one] its cheat does nothing in Pelagon
       *[other] its { $cheats } cheats do nothing in Pelagon
    }
do-nothing-some = { $idle } of { $cheats ->
        [one] { $cheats } cheat
       *[other] { $cheats } cheats
    } { $idle ->
        [one] does
       *[other] do
    } nothing in Pelagon
counts-read-before-stop = read { $lines ->
        [one] { $lines } line
       *[other] { $lines } lines
    } before Stop: { $sections ->
        [one] { $sections } section
       *[other] { $sections } sections
    }, { $cheats ->
        [one] { $cheats } cheat
       *[other] { $cheats } cheats
    }
counts-stopped = { $lines ->
        [one] { $lines } line was
       *[other] { $lines } lines were
    } read before it ended early; { $files ->
        [one] { $files } cheat file
       *[other] { $files } cheat files
    } kept
counts-lines = { $lines ->
        [one] { $lines } line
       *[other] { $lines } lines
    }
counts-made = { $files ->
        [one] { $files } cheat file
       *[other] { $files } cheat files
    }, { $cheats ->
        [one] { $cheats } cheat
       *[other] { $cheats } cheats
    }
counts-kept = { $files ->
        [one] { $files } cheat file
       *[other] { $files } cheat files
    }, { $cheats ->
        [one] { $cheats } cheat
       *[other] { $cheats } cheats
    } kept
stopped-unfinished = Its cheat file { $name }, of the section on line { $line }, was not finished and is not in the result.
stopped-completed = { $files ->
        [one] The { $files } cheat file it completed before Stop is kept.
       *[other] The { $files } cheat files it completed before Stop are kept.
    }
stopped-advice = To have all of it, convert it again, whole, into this result with the button above.
cheat-file-cheats = { $cheats ->
        [one] { $cheats } cheat
       *[other] { $cheats } cheats
    }

## What only the batch knows: files of two inputs with one name

replaced-by-later = { $replaced ->
        [one] { $all ->
            [yes] Its cheat file was
           *[no] { $replaced } of its { $files } cheat files was
        }
       *[other] { $all ->
            [yes] All { $replaced } of its cheat files were
           *[no] { $replaced } of its { $files } cheat files were
        }
    } replaced by a later file of this batch that has a section of the same name, so { $replaced ->
        [one] its
       *[other] their
    } cheats are not in the result.
replaced-by-later-advice = Rename one of the two sections in its XML file, or convert the files one at a time, each into a result of its own.
replaced-by-later-example = { $name } of line { $line }, replaced by { $by_file }, line { $by_line }
replaced-earlier = { $count ->
        [one] { $count } section
       *[other] { $count } sections
    } made a cheat file of a name that an earlier file of this batch made too, and replaced it.
replaced-earlier-example = line { $line } ({ $name }) replaced the file of { $of_file }, line { $of_line }

## Cheat files that Windows will not take as they are, in the zip or a folder

# Above the list of such files, which the top line points to.
windows-heading = Before you unzip on Windows
windows-intro = Windows, and unzipping on Windows, will not take these cheat files as they are. The page keeps them as the command-line program makes them, so that their names are mended where they come from: in the XML file.
# By the converter's name for why Windows refuses a name. { $name } is the
# cheat file's name and { $part } the part of it that Windows refuses, each
# as quoted-name; { $input } is the XML file and { $line } its section's line.
windows-refused-reserved_character = { $name } (line { $line } of { $input }): Windows does not allow { $part } in a file name. Rename that section, at line { $line }, and convert the file again.
windows-refused-control_character = { $name } (line { $line } of { $input }): the name holds a control character, which Windows does not allow in a file name. Rename that section, at line { $line }, and convert the file again.
# { $part } is the device's name as the section writes it.
windows-refused-device_name = { $name } (line { $line } of { $input }): Windows keeps the name { $part } for a device, also with an extension, and makes no file of that name. Rename that section, at line { $line }, and convert the file again.
# Two cheat files whose names differ only in letter case: { $other } is the
# earlier, from { $other_input }, made by its section at { $other_line }.
windows-twin = { $name } (line { $line } of { $input }) and { $other } (line { $other_line } of { $other_input }) differ only in letter case: on Windows they are one file, and the one unzipped later replaces the other. Rename one of the two sections and convert its file again.
windows-more = { $count ->
        [one] { $count } more such cheat file is marked in the list of cheat files below.
       *[other] { $count } more such cheat files are marked in the list of cheat files below.
    }
# In the top line.
windows-counted = { $count ->
        [one] { $count } cheat file will not unzip on Windows as it is: see "Before you unzip on Windows" below.
       *[other] { $count } cheat files will not unzip on Windows as they are: see "Before you unzip on Windows" below.
    }
# After a cheat file's name in the list of cheat files.
windows-mark-refused = Windows refuses this name
windows-mark-twin = one file on Windows with { $other }

## The top line of a result

# "4 cheat files, 40 cheats."
kept-cheats = { $files ->
        [one] { $files } cheat file
       *[other] { $files } cheat files
    }, { $cheats ->
        [one] { $cheats } cheat
       *[other] { $cheats } cheats
    }.
kept-cheats-idle = { $files ->
        [one] { $files } cheat file
       *[other] { $files } cheat files
    }, { $cheats ->
        [one] { $cheats } cheat
       *[other] { $cheats } cheats
    } ({ $idle } of them will do nothing in Pelagon).
# { $heading } is the file's state, as its heading says it.
one-file-heading = { $heading }.
one-file-stopped-none = No cheat file was completed before it.
one-file-stopped-kept = { $files ->
        [one] The { $files } cheat file completed before it is ready.
       *[other] The { $files } cheat files completed before it are ready.
    }
# { $cheats } is kept-cheats or kept-cheats-idle.
ready = Ready: { $cheats }
# { $what } is do-nothing-some or do-nothing-all.
one-file-made-idle = Made { $files ->
        [one] { $files } cheat file
       *[other] { $files } cheat files
    }, but { $what }.
one-file-made-empty = { $files ->
        [one] Made { $files } cheat file, but no cheat is in it.
       *[other] Made { $files } cheat files, but no cheat is in any of them.
    }
# The top line, of a file whose conversion ended early: where, why, what
# was lost and what to do. { $why } is one of the cause- messages, or one
# of the outcome- messages.
ended-early-at = The conversion of { $name } ended early, at line { $line }: { $why }.
# { $outcome } is one of the outcome- messages.
ended-early-unread = The conversion of { $name } ended early: { $outcome }.
ended-early-unreached = { $sections ->
        [one] The { $sections } section after that line was never reached: no cheat file was made for it.
       *[other] The { $sections } sections after that line were never reached: no cheat file was made for them.
    }
ended-early-rename = Rename that section in the file, at line { $line }, and convert the file again.
ended-early-again = Mend that and convert the file again.
ended-early-more = { $count ->
        [one] { $count } more file ended early too: see below.
       *[other] { $count } more files ended early too: see below.
    }
stopped-while-converting = Stopped while converting { $name }.
stopped-while-converting-of = Stopped while converting { $name } (file { $number } of { $count }).
stopped-none-kept = No cheat file was completed before Stop.
stopped-kept = { $files ->
        [one] The { $files } cheat file completed before Stop is kept.
       *[other] The { $files } cheat files completed before Stop are kept.
    }
see-below = See below what needs a look.
nothing-needs-look = Nothing needs a look.
# { $names } is the first few names, or names-and-more.
files-need-look = { $count ->
        [one] { $count } file needs a look: { $names }.
       *[other] { $count } files need a look: { $names }.
    }
zip-not-offered = Cheats.zip is not offered: a plain zip holds at most { $files } files and { $gibibytes } GiB. Download the files alone.
result-for-one = For { $name }.
result-for-many = For { $count ->
        [one] { $count } file
       *[other] { $count } files
    }: { $names }.
# { $example } is a path such as …\Pelagon\Cheats\Game.dat.
next-step-folder = Pelagon reads its cheat files from a folder named Cheats in its own folder.
next-step-folder-example = Pelagon reads its cheat files from a folder named Cheats in its own folder: for example, { $example }.
# { $nested } is the path Cheats\Cheats (or Cheats/Cheats).
next-step-zip = Cheats.zip holds such a folder: unzip it into Pelagon's folder (the one that holds Cheats, or will), and its files join the others there. Not inside Cheats itself: that makes { $nested }, which Pelagon does not read.
next-step-save = "Save into a folder…" asks for Pelagon's folder, or for Cheats itself, and puts the files into its Cheats.
next-step-save-or-download = "Save into a folder…" asks for Pelagon's folder, or for Cheats itself, and puts the files into its Cheats; or download the files one by one below.

## What a choice of files left out

# { $names } is the first few names, or names-and-more.
folder-without-xml = The folder holds no .xml file; nothing was converted.
folder-without-xml-others = The folder holds no .xml file ({ $count ->
        [one] { $count } other file
       *[other] { $count } other files
    } skipped: { $names }); nothing was converted.
folder-skipped = { $count ->
        [one] { $count } file that is not .xml was skipped: { $names }.
       *[other] { $count } files that are not .xml were skipped: { $names }.
    }

## The status line, and what the page says while it converts

status-loading = Loading the converter…
status-ready = Ready: choose cheat files.
status-converting-one = Converting { $name }…
status-converting = Converting { $count ->
        [one] { $count } file
       *[other] { $count } files
    }…
status-converting-rest = Converting the { $count } files from { $name } on…
status-nothing-to-convert = Nothing to convert: choose or drop cheat files (.xml), or a folder that holds them.
status-unsupported-workers = This page needs a browser with WebAssembly and Web Workers (a current Chromium, Firefox, Edge, or Safari 16.4 or later). The command-line program mess2pelagon converts the same files without one.
status-unsupported-simd = This page needs a browser with WebAssembly SIMD (a current Chromium, Firefox, Edge, or Safari 16.4 or later). The command-line program mess2pelagon converts the same files without one.
# { $error } is the browser's name for what failed, such as NotReadableError.
status-drop-unreadable = The drop could not be read ({ $error }). A folder can be chosen with "Choose a folder…" instead.
# { $error } is the browser's own words, which stay as they are.
status-not-loaded = The converter could not be loaded: { $error }
status-converter-stopped = The converter stopped: { $error }
status-converter-stopped-unknown = The converter stopped: an error in its worker
reading-one = Reading { $name }
reading-of = Reading { $name } ({ $number } of { $count })
# { $read } and { $total } are sizes, such as "12.3 MB".
read-of = { $read } of { $total }
read-so-far = { $read } read
convert-not-converted = { $count ->
        [one] Convert the file not converted
       *[other] Convert the { $count } files not converted
    }
convert-again = Convert { $name } again, whole
convert-again-and-rest = { $count ->
        [one] Convert { $name } again, whole, and the file not converted
       *[other] Convert { $name } again, whole, and the { $count } files not converted
    }

## The result's lists and the file shown

# In the units a file manager shows: 1 kB is 1,000 bytes.
size-bytes = { $bytes ->
        [one] { $bytes } byte
       *[other] { $bytes } bytes
    }
size-kilobytes = { NUMBER($size, minimumFractionDigits: 1, maximumFractionDigits: 1) } kB
size-megabytes = { NUMBER($size, minimumFractionDigits: 1, maximumFractionDigits: 1) } MB
size-gigabytes = { NUMBER($size, minimumFractionDigits: 1, maximumFractionDigits: 1) } GB
page-one = File { $number } of { $count }
page-range = Files { $first }–{ $last } of { $count }
batch-heading = What each file held ({ $count ->
        [one] { $count } file
       *[other] { $count } files
    })
batch-heading-stopped = What each file held ({ $count ->
        [one] { $count } file
       *[other] { $count } files
    }, { $stopped } stopped before the end, listed first)
batch-heading-not-converted = What each file held ({ $count ->
        [one] { $count } file
       *[other] { $count } files
    }, { $not_converted } not converted)
batch-heading-stopped-not-converted = What each file held ({ $count ->
        [one] { $count } file
       *[other] { $count } files
    }, { $stopped } stopped before the end, listed first, { $not_converted } not converted)
files-heading = Cheat files made ({ $count }): choose one to see it
# A file's heading: "a.xml — Ready · 1 cheat file, 12 cheats. Needs a look."
needs-look = Needs a look.
nothing-in-it-needs-look = Nothing in it needs a look.
program-says = What the command-line program says (exit status { $status })
download = download
download-file = Download { $name }
# { $cheats } is cheat-file-cheats; { $size } a size.
file-entry-counts = ({ $cheats })
file-entry-counts-size = ({ $cheats }, { $size })
viewer-size-part = { $size }; the first { $shown } are shown. Download the file for the rest.

## Saving into a folder

saving-no-folder = No folder was chosen; nothing was saved.
# { $error } is the browser's own words, which stay as they are.
saving-folder-not-opened = The folder could not be opened ({ $error }); nothing was saved.
saving-looking = Looking into { $where }…
saving-would-replace = { $count ->
        [one] { $count } file is already in { $where } and would be replaced:
       *[other] { $count } files are already in { $where } and would be replaced:
    }
saving-nothing-replaced = Nothing was saved: no file was replaced.
saving-one-of = Saving { $number } of { $count } into { $where }…
saving-saved = Saved { $count ->
        [one] { $count } file
       *[other] { $count } files
    } into { $where }.
saving-saved-some = Saved { $saved } of { $count ->
        [one] { $count } file
       *[other] { $count } files
    } into { $where }; { $failed ->
        [one] { $failed } file was
       *[other] { $failed } files were
    } not saved:
saving-not-saved = { $name }: not saved ({ $error })
# { $folder } is the name of the folder chosen.
saving-cheats-not-made = A folder Cheats could not be made in { $folder } ({ $error }); nothing was saved.
saving-cheats-not-made-unnamed = A folder Cheats could not be made in the folder chosen ({ $error }); nothing was saved.
