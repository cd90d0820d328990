#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# quillon.exe under Wine as a Windows user meets it: the main window and its fill, the
# registry's wrong values through the error box, the three exports, the feedback page, the
# About dialog, the regional settings and quillon.com handing the window over. Each scenario
# starts the program afresh in one private Windows 10 prefix; the run ends with a
# "N passed, N failed" line and fails if any scenario failed.
#   run.sh QUILLON_EXE [--page FILE] [--screenshots DIR] [SCENARIO...]
# --page names the feedback page the program embeds (default: the build tree's
# resources/feedback/comentarios.html beside the executable); --screenshots keeps pictures
# of the filled window, the error box and the About dialog. SCENARIO names pick scenarios.
set -euo pipefail
. "$(dirname "$0")/lib.sh"

usage() {
    echo "usage: $0 QUILLON_EXE [--page FILE] [--screenshots DIR] [SCENARIO...]" >&2
    exit 2
}

[ $# -ge 1 ] || usage
EXE=$(realpath "$1")
shift
PAGE=$(dirname "$EXE")/resources/feedback/comentarios.html
SHOT_DIR=
chosen=()
while [ $# -gt 0 ]; do
    case "$1" in
        --page) PAGE=$(realpath "$2"); shift 2 ;;
        --screenshots) SHOT_DIR=$(realpath -m "$2"); shift 2 ;;
        -*) usage ;;
        *) chosen+=("$1"); shift ;;
    esac
done

LABEL_INSTALL='Instalación de Windows : '
LABEL_ELAPSED='Tiempo transcurrido    : '
ELAPSED_RE='^-?[0-9]+ años, -?[0-9]+ meses, -?[0-9]+ días$'
# The install moment in Madrid summer time, as the Spanish and the English locales name it.
DATE_ES='05 septiembre 2019  03:25:41 pm'
DATE_EN='05 September 2019  03:25:41 pm'

# Checks the copied result box: the six lines, the third being $2.
expect_result() {
    local text=$1 date=$2
    local lines
    mapfile -t lines <<<"$text"
    [ "${#lines[@]}" = 6 ] || fail "the result box holds ${#lines[@]} lines, not 6: $text"
    [ -z "${lines[0]}${lines[3]}" ] || fail "lines 1 and 4 are not empty: $text"
    [ "${lines[1]}" = "$LABEL_INSTALL" ] || fail "line 2 is '${lines[1]}'"
    [ "${lines[2]}" = "$date" ] || fail "line 3 is '${lines[2]}', not '$date'"
    [ "${lines[4]}" = "$LABEL_ELAPSED" ] || fail "line 5 is '${lines[4]}'"
    [[ "${lines[5]}" =~ $ELAPSED_RE ]] || fail "line 6 is '${lines[5]}'"
}

# The report's bytes for a copied result box: every line followed by CR LF, no BOM.
report_bytes_of() {
    python3 -c 'import sys; sys.stdout.buffer.write(b"".join(l.encode() + b"\r\n" for l in sys.argv[1].split("\n")))' "$1"
}

# Compares file $1 with the report bytes for result text $2.
expect_report() {
    local file=$1 text=$2
    [ -f "$file" ] || fail "no report at $file"
    report_bytes_of "$text" >"$E2E_TMP/expected-report"
    cmp -s "$file" "$E2E_TMP/expected-report" ||
        fail "$file differs from the result box: $(od -c "$file" | head -n 12)"
}

fill() {
    click_control "$MAIN_WID" BCMaterialDesignButton1
}

# --- scenarios -------------------------------------------------------------------------

# The window, its size, a press of any other button that fills nothing (right, middle, and X1,
# X's button 8) and a left click that fills it.
scenario_main_window() {
    start_app LANG=es_ES.UTF-8
    main_window
    window_geometry "$MAIN_WID"
    [ "${WIN_W}x$WIN_H" = 395x307 ] || fail "client area ${WIN_W}x${WIN_H}, not 395x307"

    local centre text again button name
    centre=$(control_centre BCMaterialDesignButton1)
    while read -r -u 3 button name; do
        # shellcheck disable=SC2086
        press_at "$MAIN_WID" $centre "$button"
        text=$(read_memo 5)
        [ -z "$text" ] || fail "a $name press filled the result box: $text"
    done 3<<'EOF'
3 right
2 middle
8 X1
EOF

    fill
    text=$(read_memo)
    expect_result "$text" "$DATE_ES"
    # A second click replaces the six lines, it does not add six more; the picture is taken
    # before the copy selects them, once the button's ripple has faded.
    fill
    if [ -n "$SHOT_DIR" ]; then
        xdotool mousemove 5 5
        sleep 0.8
        screenshot main-window-filled.png
    fi
    again=$(read_memo)
    [ "$again" = "$text" ] || fail "the second click left: $again"
    close_main
}

# Values the program cannot read, through the real window: a wrong type (a short string, four
# raw bytes, a big-endian double word) or data that does not fit a double word (a long string,
# eight bytes, two bytes) gives its exact box, and OK keeps the window and its lines; a value
# that is gone changes nothing and shows no box.
scenario_registry() {
    start_app LANG=es_ES.UTF-8
    main_window
    fill
    local before
    before=$(read_memo)
    expect_result "$before" "$DATE_ES"

    local type data message text shot=error-box.png
    while IFS='|' read -r -u 3 type data message; do
        set_install_date "$type" "$data"
        fill
        wait_error_box
        text=$(error_box_text)
        [ -n "$shot" ] && screenshot "$shot" && shot=
        local expected
        expected=$(printf -- '%s\n' '---------------------------' quillon '---------------------------' \
            "$message" '' 'Press OK to ignore and risk data corruption.' 'Press Cancel to kill the program.' \
            '---------------------------' 'OK   Cancel   ' '---------------------------')
        [ "$text" = "$expected" ] || fail "$type $data: the box reads:
$text
--- instead of:
$expected"
        answer_error_box Return
        wait_window_gone "$ERROR_WID" || fail "the error box stayed after OK"
        kill -0 "$APP_PID" 2>/dev/null || fail "the program ended after OK"
        text=$(read_memo)
        [ "$text" = "$before" ] || fail "after OK on the $type box the result box reads: $text"
    done 3<<'EOF'
REG_SZ|7|Invalid registry data type: "InstallDate".
REG_BINARY|4D3C2B1A|Invalid registry data type: "InstallDate".
REG_DWORD_BIG_ENDIAN|1567689941|Invalid registry data type: "InstallDate".
REG_SZ|1567689941|Failed to get data for value "InstallDate".
REG_QWORD|1567689941|Failed to get data for value "InstallDate".
hex(4)|01,02|Failed to get data for value "InstallDate".
EOF

    set_install_date ""
    fill
    ! wait_window quillon 2 >/dev/null || fail "an error box appeared for a missing value"
    text=$(read_memo)
    [ "$text" = "$before" ] || fail "a missing value changed the result box: $text"

    set_install_date REG_DWORD "$INSTALL_COUNT"
    close_main
}

# Cancel ends the program at once with exit code 0, without the window's close handler: the
# feedback page written before stays.
scenario_cancel() {
    start_app LANG=es_ES.UTF-8
    main_window
    click_control "$MAIN_WID" BitBtn3
    wait_opened 100 1 || fail "the feedback page was not handed over"
    [ -f "$(profile_dir)/temp/comentarios.html" ] || fail "no feedback page was written"

    set_install_date REG_SZ 7
    fill
    wait_error_box
    answer_error_box Escape
    wait_exit 5
    set_install_date REG_DWORD "$INSTALL_COUNT"
    [ "$APP_STATUS" = 0 ] || fail "Cancel ended the program with exit code $APP_STATUS"
    [ -f "$(profile_dir)/temp/comentarios.html" ] || fail "Cancel ran the close handler: the page is gone"
    rm -rf "$(profile_dir)/temp"
    : >"$OPENED_LOG"
}

# Cancel ends the program before anything already queued runs: an export that waits in the
# queue behind Cancel (JUNTO APP, posted right after it) writes no report.
scenario_cancel_before_queued() {
    local beside="$APP_DIR/$REPORT_NAME"
    rm -f "$beside"
    start_app LANG=es_ES.UTF-8
    main_window
    set_install_date REG_SZ 7
    fill
    wait_error_box
    # IDCANCEL (2) to the box, then the menu's JUNTO APP (112) to the main window.
    wine "$POST_PROBE" '#32770' quillon 2 QuillonMainWindow '*' 112 ||
        fail "could not queue Cancel and the export"
    wait_exit 5
    set_install_date REG_DWORD "$INSTALL_COUNT"
    [ "$APP_STATUS" = 0 ] || fail "Cancel ended the program with exit code $APP_STATUS"
    sleep 1
    [ ! -e "$beside" ] || fail "the export queued behind Cancel ran: $beside was written"
    rm -rf "$(profile_dir)/temp"
}

# A save dialog that the shell cannot make is a failure the user sees in the error box, with
# the system's reason, not a silent Cancel; OK keeps the window, and nothing is written.
scenario_save_dialog_failure() {
    # Without comdlg32 the shell has no FileSaveDialog.
    start_app LANG=es_ES.UTF-8 WINEDLLOVERRIDES="$WINEDLLOVERRIDES;comdlg32=d"
    main_window
    fill
    export_entry 3
    wait_error_box
    local text
    text=$(error_box_text)
    screenshot save-dialog-failure.png
    note "the box for a save dialog that cannot be made: $(tr '\n' ' ' <<<"$text")"
    grep -q '^Unable to show the save dialog: .*(0x8[0-9A-F]\{7\})\.$' <<<"$text" ||
        fail "the box for a save dialog that cannot be made reads: $text"
    answer_error_box Return
    wait_window_gone "$ERROR_WID" || fail "the error box stayed after OK"
    kill -0 "$APP_PID" 2>/dev/null || fail "the program ended after OK"
    close_main
}

# Picks entry $1 (1 to 3) of the export menu, and checks that the menu opens at the lower-left
# corner of "Exportar Resultado".
export_entry() {
    local entry=$1 before after menu
    before=$(xdotool search --onlyvisible --name '' 2>/dev/null | sort)
    click_control "$MAIN_WID" BitBtn5
    for _ in $(seq 50); do
        after=$(xdotool search --onlyvisible --name '' 2>/dev/null | sort)
        menu=$(comm -13 <(echo "$before") <(echo "$after") | head -n1)
        [ -n "$menu" ] && break
        sleep 0.1
    done
    [ -n "$menu" ] || fail "the export menu did not open"
    local main_x main_y bx by bw bh
    read -r bx by bw bh <<<"$(control_rect BitBtn5)"
    window_geometry "$MAIN_WID"
    main_x=$WIN_X main_y=$WIN_Y
    window_geometry "$menu"
    if [ "$WIN_X,$WIN_Y" != "$((main_x + bx)),$((main_y + by + bh))" ]; then
        fail "the menu opened at $WIN_X,$WIN_Y, not under the button's lower-left corner"
    fi
    # Three entries of equal height.
    xdotool mousemove $((WIN_X + 40)) $((WIN_Y + WIN_H * (2 * entry - 1) / 6))
    sleep 0.1
    xdotool click 1
    wait_window_gone "$menu" 5 || fail "the menu stayed open"
}

scenario_export() {
    local beside="$APP_DIR/$REPORT_NAME" desktop="$(profile_dir)/Desktop/$REPORT_NAME"
    local picked="$WORK_DIR/$REPORT_NAME"
    rm -f "$beside" "$desktop" "$picked"
    start_app LANG=es_ES.UTF-8
    main_window

    # Before any fill the box is empty: an empty file.
    export_entry 2
    wait_for 50 test -f "$beside" || fail "JUNTO APP wrote no $beside"
    [ ! -s "$beside" ] || fail "the report of an empty box is not empty"

    # Yesterday's report, the box still empty: the report stays, and a message box with the
    # information icon and OK alone says so.
    printf 'informe de ayer\r\n' >"$desktop"
    export_entry 1
    wait_error_box
    local box
    wait_for 50 sh -c "wine '$PROBE' quillon | grep -q '^Static'"
    box=$(wine "$PROBE" quillon | tr -d '\r')
    screenshot export-nothing-yet.png
    note "the box for an empty export: $(tr '\n\t' '  ' <<<"$box")"
    grep -qxF $'Static\tAún no hay nada que exportar: el reporte anterior se ha dejado como estaba.' <<<"$box" ||
        fail "the box for an empty export reads: $box"
    [ "$(grep -c '^Button' <<<"$box")" = 1 ] || fail "the box for an empty export has not one button: $box"
    answer_error_box Return
    wait_window_gone "$ERROR_WID" || fail "the box for an empty export stayed after Return"
    [ "$(cat "$desktop")" = $'informe de ayer\r' ] || fail "an empty export changed the earlier report"
    rm "$desktop"

    fill
    local text
    text=$(read_memo)
    expect_result "$text" "$DATE_ES"

    export_entry 2
    wait_for 50 test -s "$beside" || fail "JUNTO APP did not rewrite $beside"
    expect_report "$beside" "$text"

    export_entry 1
    wait_for 50 test -f "$desktop" || fail "ESCRITORIO wrote no $desktop"
    expect_report "$desktop" "$text"

    # The save dialog, in the working folder, where an older file of that name waits.
    echo "an older file" >"$picked"
    export_entry 3
    local dialog controls
    dialog=$(wait_window 'Respaldo de Archivo en Formato TXT' 10) || fail "no save dialog titled 'Respaldo de Archivo en Formato TXT'"
    wait_for 50 sh -c "wine '$PROBE' 'Respaldo de Archivo en Formato TXT' | grep -q '^Edit'"
    controls=$(wine "$PROBE" 'Respaldo de Archivo en Formato TXT' | tr -d '\r')
    grep -qxF "Edit"$'\t'"$REPORT_NAME" <<<"$controls" || fail "the suggested name is not $REPORT_NAME: $controls"
    grep -qxF $'ComboBox\tTexto (delimitado por tabulaciones) (*.txt)' <<<"$controls" ||
        fail "the file type is not 'Texto (delimitado por tabulaciones) (*.txt)': $controls"
    xdotool windowfocus --sync "$dialog" 2>/dev/null || true
    xdotool key Return
    wait_window_gone "$dialog" || fail "the save dialog stayed open (a question about the older file?)"
    wait_for 50 sh -c "! grep -q 'an older file' '$picked'" || fail "the older file in the working folder was not replaced"
    expect_report "$picked" "$text"

    close_main
}

# The envelope writes the page into the profile's temp folder and hands over its file
# address; closing the window takes both away again.
scenario_feedback() {
    [ -f "$PAGE" ] || fail "no feedback page to compare with at $PAGE (give --page)"
    local folder="$(profile_dir)/temp" page
    page="$folder/comentarios.html"
    rm -rf "$folder"
    : >"$OPENED_LOG"
    start_app LANG=es_ES.UTF-8
    main_window
    click_control "$MAIN_WID" BitBtn3
    wait_opened 100 1 || fail "nothing was handed over; program said: $(app_output)"
    cmp -s "$page" "$PAGE" || fail "$page is not the program's page"

    local address path
    address=$(head -n1 "$OPENED_LOG")
    [[ "$address" == file://* ]] || fail "the hand-over is not a file address: $address"
    path=$(python3 -c 'import sys, urllib.parse; print(urllib.parse.unquote(urllib.parse.urlsplit(sys.argv[1]).path))' "$address")
    [ "$(realpath "$path")" = "$(realpath "$page")" ] || fail "the address $address is not the page $page"

    close_main
    [ ! -e "$page" ] || fail "the page stayed after the window closed"
    [ ! -e "$folder" ] || fail "the temp folder stayed after the window closed"

    # A comentarios.html of the user's own stays; the form opens all the same, from a page
    # of the program's own name beside it, which goes when the window closes.
    local beside="$folder/comentarios-quillon.html"
    mkdir -p "$folder"
    printf '<p>mis comentarios</p>\r\n' >"$page"
    : >"$OPENED_LOG"
    start_app LANG=es_ES.UTF-8
    main_window
    click_control "$MAIN_WID" BitBtn3
    wait_opened 100 1 || fail "with the user's comentarios.html nothing was handed over; program said: $(app_output)"
    cmp -s "$beside" "$PAGE" || fail "$beside is not the program's page"
    address=$(head -n1 "$OPENED_LOG")
    path=$(python3 -c 'import sys, urllib.parse; print(urllib.parse.unquote(urllib.parse.urlsplit(sys.argv[1]).path))' "$address")
    [ "$(realpath "$path")" = "$(realpath "$beside")" ] || fail "the address $address is not the page $beside"
    note "with the user's comentarios.html: handed over $address"
    close_main
    [ "$(cat "$page")" = $'<p>mis comentarios</p>\r' ] || fail "the user's comentarios.html changed"
    [ "$(ls -A "$folder")" = comentarios.html ] || fail "the run left in temp: $(ls -A "$folder")"
    rm -rf "$folder"
}

# Under Wine the profile's temp folder is where Wine keeps %TEMP% by default: a folder that was
# there before the run stays, with or without a click; only the page the run wrote goes.
scenario_user_temp() {
    local folder="$(profile_dir)/Temp"
    rm -rf "$(profile_dir)/temp" "$folder"
    mkdir -p "$folder"
    start_app LANG=es_ES.UTF-8
    main_window
    close_main
    [ -d "$folder" ] || fail "the user's Temp folder was removed by a run that never used it"

    : >"$OPENED_LOG"
    start_app LANG=es_ES.UTF-8
    main_window
    click_control "$MAIN_WID" BitBtn3
    wait_opened 100 1 || fail "nothing was handed over; program said: $(app_output)"
    close_main
    [ -d "$folder" ] || fail "the user's Temp folder was removed after a click"
    [ -z "$(ls -A "$folder")" ] || fail "the run left in Temp: $(ls -A "$folder")"
    rmdir "$folder"
}

# A fixed frame: neither the main window nor the About dialog has WS_THICKFRAME or
# WS_MAXIMIZEBOX, and a maximise request leaves the main window at 395 x 307.
scenario_frame() {
    start_app LANG=es_ES.UTF-8
    main_window
    local frame
    frame=$(wine "$STYLE_PROBE" 'Quillon 1.0' | tr -d '\r') || fail "the probe found no main window"
    note "main window: $frame"
    [[ "$frame" == *"thickframe 0 maximizebox 0 client 395x307" ]] || fail "main window frame: $frame"
    frame=$(wine "$STYLE_PROBE" 'Quillon 1.0' maximize | tr -d '\r')
    note "after a maximise request: $frame"
    [[ "$frame" == *"client 395x307" ]] || fail "a maximise request changed the window: $frame"
    window_geometry "$MAIN_WID"
    [ "${WIN_W}x$WIN_H" = 395x307 ] || fail "after a maximise request the window is ${WIN_W}x$WIN_H"

    click_control "$MAIN_WID" BitBtn4
    local about
    about=$(wait_window Information 10) || fail "no About dialog titled Information"
    frame=$(wine "$STYLE_PROBE" Information | tr -d '\r') || fail "the probe found no About dialog"
    note "About dialog: $frame"
    [[ "$frame" == *"thickframe 0 maximizebox 0 client 522x216" ]] || fail "About dialog frame: $frame"
    click_control "$about" SpeedButton1
    wait_window_gone "$about" || fail "Cerrar did not close the About dialog"
    close_main
}

# What the text in a control looks like in a picture: "WIDTHxHEIGHT STROKE", the box round
# its ink and the mean length of the ink's horizontal runs in pixels, which a bold face
# lengthens (its strokes are wider). Ink is any pixel darker than half the control's most
# common colour.
#   text_ink PICTURE X Y WIDTH HEIGHT
text_ink() {
    python3 -c '
import sys
sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, sys.argv[1])
from ink import ink_rows
ink = ink_rows(sys.argv[2])
xs = [x for row in ink for x, on in enumerate(row) if on]
ys = [y for y, row in enumerate(ink) if any(row)]
runs = []
for row in ink:
    run = 0
    for on in row + [False]:
        if on: run += 1
        elif run: runs.append(run); run = 0
if not xs: sys.exit("no ink")
print("%dx%d %.2f" % (max(xs) - min(xs) + 1, max(ys) - min(ys) + 1, sum(runs) / len(runs)))' \
        "$WINE_E2E_DIR" <(convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -colorspace gray -depth 8 pgm:-)
}

# The About dialog: its size, its four links handed over, pictures without links opening
# nothing, "Cerrar" giving the main window back; its bold texts drawn bold.
scenario_about() {
    : >"$OPENED_LOG"
    start_app LANG=es_ES.UTF-8
    main_window
    click_control "$MAIN_WID" BitBtn4
    local about
    about=$(wait_window Information 10) || fail "no About dialog titled Information"
    window_geometry "$about"
    [ "${WIN_W}x$WIN_H" = 522x216 ] || fail "About client area ${WIN_W}x${WIN_H}, not 522x216"
    local about_x=$WIN_X about_y=$WIN_Y
    screenshot about-dialog.png

    # "Brastel" (21 px) and the address (13 px) are bold: for their size, their strokes are
    # longer than the regular credits' (13 px) by 30 % at least (the same face's regular and
    # bold differ by half or more); and the brand's box is no larger than the design's
    # 116 x 30.
    import -window root "$E2E_TMP/about.png"
    local rects name size x y w h ink credits_stroke stroke
    rects=$(wine "$PROBE" Information --rects | tr -d '\r')
    for name in Label2:13 Label1:21 Label3:13; do
        size=${name#*:} name=${name%:*}
        # The control where the design puts it (the address two pixels out, for its focus mark).
        read -r x y w h < <(control_rect "$name" | {
            read -r dx dy _
            awk -F'\t' -v dx="$dx" -v dy="$dy" '{ split($NF, r, " ") }
                r[1] >= dx - 2 && r[1] <= dx && r[2] >= dy - 2 && r[2] <= dy { print $NF; exit }' <<<"$rects"
        })
        [ -n "$h" ] || fail "no $name in the About dialog: $rects"
        ink=$(text_ink "$E2E_TMP/about.png" $((about_x + x)) $((about_y + y)) "$w" "$h") ||
            fail "$name shows no text"
        note "$name: box ${w}x$h, ink ${ink% *}, strokes ${ink#* } px"
        stroke=${ink#* }
        case $name in
            Label2) credits_stroke=$stroke ;;
            Label1)
                [ "$w" -le 116 ] && [ "$h" -le 30 ] || fail "Brastel's box is ${w}x$h, larger than 116x30"
                ;;
        esac
        if [ "$name" != Label2 ]; then
            python3 -c "import sys; sys.exit(not $stroke / $size >= 1.3 * $credits_stroke / 13)" ||
                fail "$name is drawn regular: strokes of $stroke px at $size px, the credits' $credits_stroke at 13"
        fi
    done

    # The link is as wide as its text: a point near its start.
    local label3
    label3=$(control_centre Label3)
    click_control "$about" Image1
    click_control "$about" Label1
    click_at "$about" 146 "${label3#* }"
    click_control "$about" Image2
    click_control "$about" Image3
    click_control "$about" Image4
    wait_opened 100 4 || fail "not every link was handed over: $(cat "$OPENED_LOG")"
    # Time for a hand-over too many to arrive.
    sleep 1
    local expected
    expected=$(printf '%s\n' https://www.brastel.example/ https://www.facebook.com/brastel.example \
        https://twitter.com/brastel.example https://www.brastel.example/donar)
    [ "$(cat "$OPENED_LOG")" = "$expected" ] || fail "the links handed over: $(cat "$OPENED_LOG")"

    click_control "$about" SpeedButton1
    wait_window_gone "$about" || fail "Cerrar did not close the About dialog"
    fill
    expect_result "$(read_memo)" "$DATE_ES"

    # Each click makes a new dialog, in the same place.
    click_control "$MAIN_WID" BitBtn4
    about=$(wait_window Information 10) || fail "the second About click showed no dialog"
    window_geometry "$about"
    [ "$WIN_X,$WIN_Y" = "$about_x,$about_y" ] || fail "the second dialog opened at $WIN_X,$WIN_Y"
    click_control "$about" SpeedButton1
    wait_window_gone "$about" || fail "Cerrar did not close the second About dialog"
    close_main
}

# Whether the date line as drawn in picture $2 reads in the design's order, left to right:
# the day, then the month, then "2019  03:25:41 pm", whose pixels are the ones the same line
# in a Latin script shows in picture $1. Both are pictures of the result box ($3: x y width
# height on the screen); the date line is its second line of ink. Prints what it found.
#   drawn_in_order LATIN_PICTURE PICTURE "X Y WIDTH HEIGHT"
drawn_in_order() {
    local x y w h
    read -r x y w h <<<"$3"
    python3 - "$WINE_E2E_DIR" \
        <(convert "$1" -crop "${w}x${h}+${x}+${y}" +repage -colorspace gray -depth 8 pgm:-) \
        <(convert "$2" -crop "${w}x${h}+${x}+${y}" +repage -colorspace gray -depth 8 pgm:-) <<'PY'
import sys
sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, sys.argv[1])
from ink import ink_rows

latin, drawn = ink_rows(sys.argv[2]), ink_rows(sys.argv[3])
# The lines of ink of the Latin picture; the date is the second.
bands, top = [], None
for r, row in enumerate(latin + [[False]]):
    if any(row) and top is None: top = r
    if not any(row) and top is not None: bands.append((top, r)); top = None
if len(bands) < 2: sys.exit("the Latin picture shows no date line")
top, bottom = bands[1]
def columns(picture):
    return [tuple(picture[r][c] for r in range(top, bottom)) for c in range(len(picture[0]))]
lat, got = columns(latin), columns(drawn)
inked = [c for c, col in enumerate(lat) if any(col)]
# Its five words "05 septiembre 2019  03:25:41 pm": the four widest gaps part them.
gaps = sorted(((b - a, a, b) for a, b in zip(inked, inked[1:]) if b - a > 1), reverse=True)[:4]
if len(gaps) < 4: sys.exit("the Latin date line has fewer than 5 words")
edges = [inked[0]] + sorted(x for _, a, b in gaps for x in (a + 1, b)) + [inked[-1] + 1]
words = list(zip(edges[0::2], edges[1::2]))
day = lat[words[0][0]:words[0][1]]
tail = lat[words[2][0]:words[4][1]]
def find(part):
    return [c for c in range(len(got) - len(part) + 1) if got[c:c + len(part)] == part]
days, tails = find(day), find(tail)
ink = [c for c, col in enumerate(got) if any(col)]
print("day at %s, '2019  03:25:41 pm' at %s, ink from %d to %d" % (days, tails, ink[0], ink[-1]))
if not days or not tails: sys.exit("the day or the year and time are not drawn as in the Latin line")
d, t = days[0], tails[-1]
month = [c for c in ink if d + len(day) <= c < t]
if d != ink[0] or t + len(tail) - 1 != ink[-1] or not month:
    sys.exit("not day, month, year and time from left to right")
print("month drawn from %d to %d, between the day and the year" % (month[0], month[-1]))
PY
}

# The month names and the time separator are Windows' own: the user's locale (Wine takes it
# from LANG) and the overrides in HKCU\Control Panel\International, which Wine reads when a
# program starts. A right-to-left month (Hebrew, Arabic) is drawn in the design's order, as
# a picture of the box shows: after the day, before the year and the time.
scenario_regional() {
    local intl='HKCU\Control Panel\International'
    local lang stime date text memo latin=
    read -r -a memo <<<"$(control_rect Memo1)"
    while IFS='|' read -r -u 3 lang stime date; do
        if [ -n "$stime" ]; then
            # Run under the same LANG: Wine rewrites these values when the locale changes.
            LANG=$lang wine_reg add "$intl" /v sTime /t REG_SZ /d "$stime" /f
            LANG=$lang wine_reg add "$intl" /v sTimeFormat /t REG_SZ /d "H${stime}mm${stime}ss" /f
        fi
        start_app LANG="$lang"
        main_window
        fill
        # The picture before the copy selects the text, once the button's ripple has gone.
        xdotool mousemove 5 5
        sleep 0.8
        window_geometry "$MAIN_WID"
        local box="$((WIN_X + memo[0])) $((WIN_Y + memo[1])) ${memo[2]} ${memo[3]}"
        import -window root "$E2E_TMP/regional-$lang.png"
        if [ "$lang" = es_ES.UTF-8 ] && [ -z "$latin" ]; then
            latin=$E2E_TMP/regional-latin.png
            cp "$E2E_TMP/regional-$lang.png" "$latin"
        fi
        case $lang in
            he_* | ar_*)
                [ -n "$latin" ] || fail "no Latin date line drawn before $lang's"
                if [ -n "$SHOT_DIR" ]; then
                    mkdir -p "$SHOT_DIR"
                    read -r bx by bw bh <<<"$box"
                    convert "$E2E_TMP/regional-$lang.png" -crop "${bw}x${bh}+${bx}+${by}" +repage \
                        "$SHOT_DIR/date-line-${lang%%.*}.png"
                    note "screenshot $SHOT_DIR/date-line-${lang%%.*}.png"
                fi
                local found
                found=$(drawn_in_order "$latin" "$E2E_TMP/regional-$lang.png" "$box" 2>&1) ||
                    fail "$lang: the date line is not drawn in the design's order: $found"
                note "$lang: $found"
                ;;
        esac
        text=$(read_memo)
        expect_result "$text" "$date"
        close_main
        if [ -n "$stime" ]; then
            LANG=$lang wine_reg add "$intl" /v sTime /t REG_SZ /d ":" /f
            LANG=$lang wine_reg add "$intl" /v sTimeFormat /t REG_SZ /d "H:mm:ss" /f
        fi
        note "$lang${stime:+ with sTime \"$stime\"}: $date"
    done 3<<EOF
C.UTF-8||$DATE_EN
es_ES.UTF-8||$DATE_ES
fi_FI.UTF-8||05 syyskuu 2019  03.25.41 pm
es_ES.UTF-8|.|05 septiembre 2019  03.25.41 pm
he_IL.UTF-8||05 ספטמבר 2019  03:25:41 pm
ar_SA.UTF-8||05 سبتمبر 2019  03:25:41 pm
EOF
}

# The keyboard alone: Enter in the result box and Alt+O fill it; Tab reaches the person
# button in the design's order (before the envelope) and Space opens the About dialog, where Tab reaches Facebook (Enter
# hands it over) and "Cerrar" (Enter closes); the arrows choose in the export menu.
scenario_keyboard() {
    : >"$OPENED_LOG"
    start_app LANG=es_ES.UTF-8
    main_window
    xdotool mousemove 5 5
    xdotool windowfocus --sync "$MAIN_WID" 2>/dev/null || true
    xdotool key Return
    expect_result "$(read_memo)" "$DATE_ES"
    close_main

    start_app LANG=es_ES.UTF-8
    main_window
    xdotool mousemove 5 5
    xdotool windowfocus --sync "$MAIN_WID" 2>/dev/null || true
    xdotool key Tab alt+o
    expect_result "$(read_memo)" "$DATE_ES"
    # The click into the box left the focus there: Exportar, then the person.
    xdotool key Tab Tab space
    local about
    about=$(wait_window Information 10) || fail "Tab Tab Space showed no About dialog"
    # From the first address: the second, then Facebook.
    xdotool key Tab Tab Return
    wait_opened 50 1 || fail "Enter on the focused Facebook link handed nothing over"
    [ "$(cat "$OPENED_LOG")" = https://www.facebook.com/brastel.example ] ||
        fail "Enter on Facebook handed over: $(cat "$OPENED_LOG")"
    # Twitter, then Cerrar.
    xdotool key Tab Tab Return
    wait_window_gone "$about" || fail "Enter on Cerrar did not close the About dialog"
    close_main

    # The export menu from the keyboard: Space on "Exportar Resultado" opens it, the arrows move
    # through its entries from the first, Enter chooses one.
    local beside="$APP_DIR/$REPORT_NAME"
    rm -f "$beside"
    start_app LANG=es_ES.UTF-8
    main_window
    xdotool mousemove 5 5
    xdotool windowfocus --sync "$MAIN_WID" 2>/dev/null || true
    xdotool key alt+o Tab Tab space
    sleep 0.5
    xdotool key Down Down Return
    wait_for 50 test -s "$beside" || fail "Down Down Enter in the export menu wrote no $beside"
    close_main
}


# Every control has a name for assistive technology, as a screen reader in another process
# reads it through oleacc: the window text where it is the name, else the designed name; the
# big button also describes its keys and does not claim it could take the focus; the About
# dialog's address and pictures are links.
#   expect_names TITLE ID|NAME...
expect_names() {
    local title=$1 names entry
    shift
    names=$(wine "$NAMES_PROBE" "$title" | tr -d '\r') || fail "no window titled $title for the names probe"
    for entry in "$@"; do
        # A name of several lines goes on in the lines after.
        grep -qF "${entry%%|*}"$'\t'"${entry#*|}"$'\t' <<<"$names" ||
            grep -qxF "${entry%%|*}"$'\t'"${entry#*|}" <<<"$names" ||
            fail "$title: control ${entry%%|*} is not named '${entry#*|}': $names"
    done
}

# Checks the role and the state bits of controls: TITLE ID|ROLE|HAS|LACKS..., ROLE a number
# or "-" for any, HAS and LACKS state bits (hexadecimal) that must all be set, and none set.
expect_roles() {
    local title=$1 names entry id role has lacks line got_role got_state
    shift
    names=$(wine "$NAMES_PROBE" "$title" | tr -d '\r') || fail "no window titled $title for the names probe"
    for entry in "$@"; do
        IFS='|' read -r id role has lacks <<<"$entry"
        # The name may run over several lines: role and state follow the name's last line.
        line=$(awk -v id="$id" -F'\t' '$1 == id { found = 1 } found && NF >= 4 { print; exit }' <<<"$names")
        [ -n "$line" ] || fail "$title: no control $id: $names"
        got_role=$(awk -F'\t' '{ print $(NF - 2) }' <<<"$line")
        got_state=$(awk -F'\t' '{ print $(NF - 1) }' <<<"$line")
        [ "$got_state" != - ] || fail "$title: control $id has no state: $line"
        [ "$role" = - ] || [ "$got_role" = "$role" ] || fail "$title: control $id has role $got_role, not $role"
        (( (16#$got_state & 16#$has) == 16#$has )) ||
            fail "$title: control $id has state $got_state, without $has"
        (( (16#$got_state & 16#$lacks) == 0 )) || fail "$title: control $id has state $got_state, with $lacks"
        note "$title: control $id role $got_role state $got_state"
    done
}

# MSAA's numbers, the state bits in hexadecimal.
ROLE_LINK=30
FOCUSABLE=100000 FOCUSABLE_OR_FOCUSED=100004 LINKED_FOCUSABLE=500000

scenario_accessible() {
    start_app LANG=es_ES.UTF-8
    main_window
    expect_names 'Quillon 1.0' '101|Obtener Fechas' '102|Resultado' '103|Exportar Resultado' \
        '104|Envianos un comentario.' '105|Acerca de'
    wine "$NAMES_PROBE" 'Quillon 1.0' | tr -d '\r' |
        grep -q $'^101\tObtener Fechas\t[0-9-]*\t[0-9a-f-]*\tTeclas: Intro o Alt+O$' ||
        fail "the big button does not describe its keys"
    # The named objects are one COM object each: nothing of the standard one's shows through.
    local others
    others=$(wine "$NAMES_PROBE" --others 'Quillon 1.0' | tr -d '\r')
    grep -qE $'^101(\t|$)' <<<"$others" || fail "no object for the big button: $others"
    ! grep -E $'^10[12]\t' <<<"$others" ||
        fail "the named objects answer for the standard object's interfaces"
    # The big button never takes the focus; the others do.
    expect_roles 'Quillon 1.0' "101|-|0|$FOCUSABLE_OR_FOCUSED" "103|-|$FOCUSABLE|0" \
        "104|-|$FOCUSABLE|0" "105|-|$FOCUSABLE|0"
    click_control "$MAIN_WID" BitBtn4
    local about
    about=$(wait_window Information 10) || fail "no About dialog titled Information"
    expect_names Information '201|Logotipo de Brastel' '202|Brastel' '203|Programa creado por Brastel' \
        '204|https://www.brastel.example/' '205|Correo de contacto' '206|Correo de soporte' \
        '207|Facebook' '208|Twitter' '209|Donar' '210|Cerrar'
    # The address and the three pictures that open pages are links a reader can reach.
    expect_roles Information "204|$ROLE_LINK|$LINKED_FOCUSABLE|0" "207|$ROLE_LINK|$LINKED_FOCUSABLE|0" \
        "208|$ROLE_LINK|$LINKED_FOCUSABLE|0" "209|$ROLE_LINK|$LINKED_FOCUSABLE|0"
    click_control "$about" SpeedButton1
    wait_window_gone "$about" || fail "Cerrar did not close the About dialog"
    close_main
}

# The console companion beside the program, asked for the window: quillon.com starts
# quillon.exe, returns at once with exit status 0 (a prompt gets its prompt back), and the
# window it leaves running fills and closes as ever.
scenario_console_companion() {
    local companion
    companion="$(dirname "$EXE")/quillon.com"
    [ -f "$companion" ] || fail "no quillon.com beside $EXE"
    cp "$companion" "$APP_DIR/quillon.com"
    [ -z "$(windows_titled 'Quillon 1\.0')" ] || fail "a main window from before is still open"
    local status=0 started=$SECONDS
    (cd "$WORK_DIR" && exec env LANG=es_ES.UTF-8 timeout "$(scaled 60)" wine "$APP_DIR/quillon.com") \
        >"$E2E_TMP/app.out" 2>&1 || status=$?
    [ "$status" = 0 ] || fail "quillon.com asked for the window ended with $status: $(app_output)"
    note "quillon.com returned after $((SECONDS - started)) s"
    main_window
    fill
    expect_result "$(read_memo)" "$DATE_ES"
    xdotool windowfocus --sync "$MAIN_WID" 2>/dev/null || true
    xdotool key alt+F4
    wait_window_gone "$MAIN_WID" 15 || fail "the window quillon.com started did not close"
}

# --- runner ----------------------------------------------------------------------------

all=(main_window registry cancel cancel_before_queued export save_dialog_failure feedback user_temp about keyboard frame regional
    accessible console_companion)
[ ${#chosen[@]} -gt 0 ] || chosen=("${all[@]}")
for name in "${chosen[@]}"; do
    declare -F "scenario_$name" >/dev/null || { echo "no scenario $name; known: ${all[*]}" >&2; exit 2; }
done

started=$SECONDS
echo "Setting up Wine (prefix, fonts, program) ..."
wine_setup "$EXE"
echo "ready in $((SECONDS - started)) s"

passed=0 failed=0 failures=()
for name in "${chosen[@]}"; do
    t=$SECONDS
    echo "--- $name"
    set +e
    (
        set -e
        scenario_"$name"
    )
    status=$?
    set -e
    if [ "$status" = 0 ]; then
        passed=$((passed + 1))
        echo "ok: $name ($((SECONDS - t)) s)"
    else
        failed=$((failed + 1))
        failures+=("$name")
        echo "FAILED: $name ($((SECONDS - t)) s)"
        # Whatever the scenario left running goes, so the next one starts clean.
        if [ -f "$E2E_TMP/app.pid" ]; then
            kill "$(cat "$E2E_TMP/app.pid")" 2>/dev/null || true
            rm -f "$E2E_TMP/app.pid"
        fi
        restart_wineserver
        set_install_date REG_DWORD "$INSTALL_COUNT"
    fi
done

echo "$passed passed, $failed failed${failures[*]:+ (${failures[*]})} in $((SECONDS - started)) s"
[ "$failed" = 0 ]
