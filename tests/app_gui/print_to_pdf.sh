#!/bin/sh
# "/pt <ID> file.pdf" prints the person's standard chart into the PDF file and ends,
# with the options its print dialog saved last; a file that cannot be written is
# reported in German and leaves nothing behind.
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
echo "1 passed, 0 failed"
