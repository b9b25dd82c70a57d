#!/usr/bin/env bash
# Takes the README's pictures of report pages with member conditions:
# docs/report-member-page.png, two girders in half a page each (the long-term
# case only, and with seismic end moments), and docs/report-member-full-page.png,
# G1 of examples/girder-seismic.Tav with its braces, which takes a page of its
# own. The project of the first is made from the example with `zolktav-cli`
# dump and load; both pages come from `zolktav-cli report` through pdftoppm.
# Usage: bash tools/make_member_report_shots.sh [BUILD_DIR] [OUT_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=${2:-docs}
cli="$build/bin/zolktav-cli"
mkdir -p "$out"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

"$cli" dump examples/girder-seismic.Tav >"$scratch/girder.json"
python3 - "$scratch/girder.json" "$scratch/members.json" <<'EOF'
import copy, json, sys
d = json.load(open(sys.argv[1], encoding="utf-8"))
beam, aux = d["beams"][0], d["aux"][0]
d["settings"].update({"BeamCount": 2, "ReportHeading": "鉄骨大梁 断面算定", "PageNumbering": 2,
                      "FirstPageNumber": 1})
first, second = copy.deepcopy(beam), copy.deepcopy(beam)
first["MemberName"], second["MemberName"] = "G1 長期のみ", "G2 地震時"
long_only, seismic = copy.deepcopy(aux), copy.deepcopy(aux)
long_only["Member"].update({"SeismicEndMoments": None, "Braces": []})
seismic["Member"].update({"Fixity": 0.8, "Braces": []})
d["beams"][0:2] = [first, second]
d["aux"][0:2] = [long_only, seismic]
json.dump(d, open(sys.argv[2], "w", encoding="utf-8"), ensure_ascii=False)
EOF
"$cli" load "$scratch/members.json" -o "$scratch/members.Tav"

page() {  # project, page, picture
  "$cli" report "$1" -o "$scratch/page.pdf"
  pdftoppm -r 110 -gray -png -f "$2" -l "$2" -singlefile "$scratch/page.pdf" "$scratch/page"
  convert "$scratch/page.png" -colorspace Gray -depth 8 "$3"
  echo "$3"
}
page "$scratch/members.Tav" 1 "$out/report-member-page.png"
page examples/girder-seismic.Tav 1 "$out/report-member-full-page.png"
