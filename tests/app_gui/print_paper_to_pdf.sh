#!/bin/sh
# "/pt <ID> file.pdf" on the paper kept in the settings file: a landscape page printed
# upside down is the landscape page turned half round, and a paper edited by hand to a
# size no paper has is refused in German with a non-zero status and no file.
# Arguments: the work folder, then the command that starts the program.
dir=$1
shift
rm -rf "$dir"
mkdir -p "$dir/common"
export KAIROSCOPE_CONFIG="$dir/Kairoscope.ini" KAIROSCOPE_COMMON_FILES="$dir/common"
fail() { echo "$*"; exit 1; }
section='^\[Software\/Kairoscope\/Kairoscope40ger\]$'
# Sets a value of the program's section, replacing what was there.
set_value() {
    sed -i "/^$1=/d" "$dir/Kairoscope.ini"
    sed -i "s/$section/&\n$1=$2/" "$dir/Kairoscope.ini"
}

# Albert Einstein of the bundled persons on A4 landscape ("Querformat").
"$@" /pt 3 "$dir/start.pdf" || fail "/pt ended with status $?"
set_value PaperOrientation 2
"$@" /pt 3 "$dir/quer.pdf" || fail "/pt landscape ended with status $?"
pdfinfo "$dir/quer.pdf" | grep -q "^Page size: *841.89 x 595.276" ||
    fail "not A4 landscape: $(pdfinfo "$dir/quer.pdf" | grep 'Page size')"

# "Kopfstehendes Querformat": the same paper as it lies, each page turned half round.
set_value PaperUpsideDown 1
"$@" /pt 3 "$dir/kopf.pdf" || fail "/pt upside down ended with status $?"
pdfinfo "$dir/kopf.pdf" | grep -q "^Page size: *841.89 x 595.276" ||
    fail "not A4 landscape: $(pdfinfo "$dir/kopf.pdf" | grep 'Page size')"
pages=$(pdfinfo "$dir/quer.pdf" | sed -n 's/^Pages: *//p')
[ "$pages" = "$(pdfinfo "$dir/kopf.pdf" | sed -n 's/^Pages: *//p')" ] || fail "another page count"
# The box of a page's ink, "width height left top" in pixels.
ink_box() { convert "$1" -threshold 50% -negate -format "%w %h %X %Y" -trim info: | tr -d '+'; }
for page in $(seq 1 "$pages"); do
    pdftoppm -r 30 -png -singlefile -f "$page" -l "$page" "$dir/quer.pdf" "$dir/quer-$page"
    pdftoppm -r 30 -png -singlefile -f "$page" -l "$page" "$dir/kopf.pdf" "$dir/kopf-$page"
    convert "$dir/quer-$page.png" -rotate 180 "$dir/gedreht-$page.png"
    # The ink stands where the turned landscape page has it, within a pixel (0,85 mm)
    # of rendering.
    turnedBox=$(ink_box "$dir/gedreht-$page.png")
    printedBox=$(ink_box "$dir/kopf-$page.png")
    echo "$turnedBox $printedBox" | awk '{ for (i = 1; i <= 4; ++i) if ($i - $(i + 4) > 1 || $(i + 4) - $i > 1) exit 1 }' ||
        fail "page $page: ink box $turnedBox of the turned page, $printedBox printed"
    # Blocks of 4 x 4 pixels that differ by more than smoothed edges do: next to none
    # against the turned page, many against the page as it was.
    for f in gedreht quer kopf; do convert "$dir/$f-$page.png" -resize 25% "$dir/$f-$page-klein.png"; done
    turned=$(compare -metric AE -fuzz 30% "$dir/gedreht-$page-klein.png" "$dir/kopf-$page-klein.png" null: 2>&1)
    upright=$(compare -metric AE -fuzz 30% "$dir/quer-$page-klein.png" "$dir/kopf-$page-klein.png" null: 2>&1)
    [ "$turned" -lt 60 ] || fail "page $page is not the landscape page turned: $turned blocks differ"
    [ "$upright" -gt 300 ] || fail "page $page prints upright: only $upright blocks differ"
done

# A paper of 10 x 10 mm typed into the settings file: refused, named, no file.
set_value PaperWidth 100
set_value PaperLength 100
err=$("$@" /pt 3 "$dir/klein.pdf" 2>&1 >/dev/null) && fail "a paper of 10 x 10 mm reported as printed"
echo "$err" | grep -qF "Papier 10 × 10 mm" || fail "paper not named: $err"
echo "$err" | grep -qF "erlaubt sind Breite und Länge von 50 bis 1200 mm" || fail "nothing allowed named: $err"
[ ! -e "$dir/klein.pdf" ] || fail "a file was written on no paper"
# A side that is no number is as unusable.
set_value PaperWidth zehn
err=$("$@" /pt 3 "$dir/zehn.pdf" 2>&1 >/dev/null) && fail "a paper of no number reported as printed"
echo "$err" | grep -qF "Papier ? × 10 mm" || fail "paper not named: $err"
# A4 again prints.
set_value PaperWidth 2100
set_value PaperLength 2970
"$@" /pt 3 "$dir/a4.pdf" || fail "/pt on A4 again ended with status $?"
echo "1 passed, 0 failed"
