#!/bin/sh
# "/pt <ID> file.pdf" prints the person's standard chart into the PDF file and ends,
# with the options its print dialog saved last; a file that cannot be written is
# reported in German and leaves nothing behind. On the paper kept in the settings file:
# a landscape page printed upside down is the landscape page turned half round, and a
# paper edited by hand to a size no paper has is refused in German with a non-zero
# status and no file.
# Arguments: the work folder, then the command that starts the program.
dir=$1
shift
rm -rf "$dir"
mkdir -p "$dir/common"
export KAIROSCOPE_CONFIG="$dir/Kairoscope.ini" KAIROSCOPE_COMMON_FILES="$dir/common"
fail() { echo "$*"; exit 1; }
has() { grep -qF -- "$2" "$1" || fail "\"$2\" is not in $1"; }

# Albert Einstein of the bundled persons, with the default options: cover, chart page
# and data sheet.
"$@" /pt 3 "$dir/radix.pdf" || fail "/pt ended with status $?"
pdfinfo "$dir/radix.pdf" | grep -q "^Pages: *3$" || fail "not 3 pages: $(pdfinfo "$dir/radix.pdf" | grep Pages)"
pdftotext -layout "$dir/radix.pdf" "$dir/radix.txt"
for text in "Albert Einstein" "14.03.1879" "Ulm" "Horoskopdaten" "Sonne" "23°30'27''" \
            "Fische" "Mond" "14°31'35''" "Aspekte" "Gewichtungen"; do
    has "$dir/radix.txt" "$text"
done
# The body table lists each body in its sign, in the chart's order.
grep -n "Sonne\|Mond\|Merkur" "$dir/radix.txt" | head -3 | cut -d: -f1 | sort -nc ||
    fail "bodies out of order"
[ -z "$(ls "$dir" | grep -v '^radix\.\|^common$\|^Kairoscope.ini$')" ] || fail "left behind: $(ls "$dir")"

# The saved options of the natal dialog without the cover: two pages.
sed -i 's/^\[Software\/Kairoscope\/Kairoscope40ger\]$/&\nPrintRadixDialogOptions=6555651/' "$dir/Kairoscope.ini"
"$@" /pt 3 "$dir/nocover.pdf" || fail "/pt with saved options ended with status $?"
pdfinfo "$dir/nocover.pdf" | grep -q "^Pages: *2$" || fail "saved options not used: $(pdfinfo "$dir/nocover.pdf" | grep Pages)"
pdftotext "$dir/nocover.pdf" - | grep -q "Geburts-Horoskopdeutung" && fail "cover printed though left out"

# "Chartdaten" ticked and confirmed once: the natal dialog's word carries it, and the
# chart page shows the data block (coordinates, zone, sidereal time) and its tables.
sed -i 's/^PrintRadixDialogOptions=.*$/PrintRadixDialogOptions=6573075/' "$dir/Kairoscope.ini"
"$@" /pt 3 "$dir/chartdata.pdf" || fail "/pt with the data block ended with status $?"
pdftotext -f 2 -l 2 -layout "$dir/chartdata.pdf" "$dir/chartdata.txt"
for text in "Länge: " "Breite: " "Zeit: " "Sternzeit: " "Geburts-Horoskop" "Kardinal:"; do
    has "$dir/chartdata.txt" "$text"
done
pdftotext -f 1 -l 1 "$dir/nocover.pdf" - | grep -q "Sternzeit" && fail "data block printed though not chosen"

# A folder that does not exist: a German message naming the file, status not 0, no file.
err=$("$@" /pt 3 "$dir/fehlt/radix.pdf" 2>&1 >/dev/null) && fail "unwritable file reported as printed"
echo "$err" | grep -q "kann nicht geschrieben werden" || fail "no reason given: $err"
echo "$err" | grep -qF "$dir/fehlt/radix.pdf" || fail "file not named: $err"
[ ! -e "$dir/fehlt" ] || fail "something was written"
# A person that does not exist: no window waits for an answer, the reason is given.
err=$("$@" /pt 999999 "$dir/niemand.pdf" 2>&1 >/dev/null) && fail "a missing person reported as printed"
echo "$err" | grep -q "999999 wurde nicht gedruckt" || fail "no reason given: $err"
[ ! -e "$dir/niemand.pdf" ] || fail "a file was written for nobody"
# Without the program's data folder the symbol font is missing: that is no printout, with
# the user's folders in place and on a first start alike. The reason is German and names
# the font file; nothing of the toolkit's or the data layer's English shows.
mkdir -p "$dir/fresh"
for home in "$dir/common" "$dir/fresh"; do
    err=$(KAIROSCOPE_DATA_DIR="$dir/nodata" KAIROSCOPE_COMMON_FILES="$home" \
          KAIROSCOPE_CONFIG="$home/Kairoscope.ini" "$@" /pt 3 "$dir/ohne.pdf" 2>&1 >/dev/null) &&
        fail "printed without the symbol font ($home)"
    echo "$err" | grep -q "3 wurde nicht gedruckt: die Symbolschrift" || fail "no reason given ($home): $err"
    echo "$err" | grep -qF "$dir/nodata/Glyphwerk.ttf" || fail "font file not named ($home): $err"
    echo "$err" | grep -qiE "couldn't|find file|not found|no such|cannot|failed" && fail "English ($home): $err"
    [ ! -e "$dir/ohne.pdf" ] || fail "a file was left behind ($home)"
done

section='^\[Software\/Kairoscope\/Kairoscope40ger\]$'
# Sets a value of the program's section, replacing what was there.
set_value() {
    sed -i "/^$1=/d" "$dir/Kairoscope.ini"
    sed -i "s/$section/&\n$1=$2/" "$dir/Kairoscope.ini"
}

# The paper kept in the settings file: Albert Einstein on A4 landscape ("Querformat").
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
