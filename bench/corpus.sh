#!/bin/bash
# The comparison corpus: every data file the project has, the fuzz corpora grown so far and a
# few thousand generated frames, and the comparison of two builds on all of it with every
# option preset (bench/confronta_report.py --opzioni tutte --opzioni virgola).
#
#   bench/corpus.sh costruisci [-o CARTELLA] [-n NUMERO] [-s SEME] [-f CARTELLA_FUZZ]
#       writes the corpus into CARTELLA (default /work/corpus, emptied first):
#         esempi/           examples/*.dat
#         test/             the data files of tests/**/data/ (their golden reports left out)
#         test_cpp/         the data files written out whole as string literals in the C++
#                           tests (bench/corpus/estratti.py)
#         fuzz/semi/, fuzz/regressioni/   the fuzz seeds and regression inputs
#         fuzz/corpus/<target>/  the fuzz corpora of the three programs' targets found under
#                           CARTELLA_FUZZ/fuzz/corpus/ (default /work/baseline/build-fuzz;
#                           skipped when absent); take them once the fuzz run has ended
#         generati/         NUMERO files (default 1500) of bench/genera_corpus.py, seed SEME
#                           (default 1)
#   bench/corpus.sh confronta [-o CARTELLA] [-j N] [-l ELENCO] PRIMA DOPO
#       runs PRIMA and DOPO on the whole corpus, plain, with /OR, /DT, /NDE, /ST, /S=CQC, /NRIG
#       and under the decimal comma (each its own run); the line of every run goes
#       to ELENCO (default confronto_corpus.txt in the current folder), the lines of runs that
#       are not identical and the count to the terminal. Status 1 when anything differs.
#
# Files under a folder named after a fuzz target run with that target's /PROG=.
set -euo pipefail

radice=$(cd "$(dirname "$0")/.." && pwd)
comando=${1:-}
[ $# -gt 0 ] && shift
corpus=/work/corpus
numero=1500
seme=1
fuzz=/work/baseline/build-fuzz
paralleli=$(nproc)
elenco=confronto_corpus.txt

uso() {
  awk 'NR > 1 && /^#/ { sub(/^# ?/, ""); print; next } NR > 1 { exit }' "$0" >&2
  exit 2
}

while getopts "o:n:s:f:j:l:" o; do
  case $o in
    o) corpus=$OPTARG ;;
    n) numero=$OPTARG ;;
    s) seme=$OPTARG ;;
    f) fuzz=$OPTARG ;;
    j) paralleli=$OPTARG ;;
    l) elenco=$OPTARG ;;
    *) uso ;;
  esac
done
shift $((OPTIND - 1))

costruisci() {
  rm -rf "$corpus"
  mkdir -p "$corpus/esempi" "$corpus/test" "$corpus/fuzz/corpus"
  cp "$radice"/examples/*.dat "$corpus/esempi/"
  (cd "$radice/tests" && find . -path '*/data/*' -type f ! -name '*.out' -print0 |
    xargs -0 -I{} cp --parents {} "$corpus/test/")
  python3 "$radice/bench/corpus/estratti.py" "$radice/tests" "$corpus/test_cpp" > /dev/null
  cp -r "$radice/fuzz/semi" "$radice/fuzz/regressioni" "$corpus/fuzz/"
  for target in telaio_generico telaio_rettangolare telaio_spaziale; do
    if [ -d "$fuzz/fuzz/corpus/$target" ]; then
      cp -r "$fuzz/fuzz/corpus/$target" "$corpus/fuzz/corpus/"
    else
      echo "no fuzz corpus at $fuzz/fuzz/corpus/$target" >&2
    fi
  done
  python3 "$radice/bench/genera_corpus.py" --seme "$seme" --numero "$numero" "$corpus/generati"
  for d in esempi test test_cpp fuzz/semi fuzz/regressioni fuzz/corpus/telaio_generico \
    fuzz/corpus/telaio_rettangolare fuzz/corpus/telaio_spaziale generati; do
    if [ -d "$corpus/$d" ]; then
      printf '%6d  %s\n' "$(find "$corpus/$d" -type f | wc -l)" "$d"
    fi
  done
}

confronta() {
  [ $# -eq 2 ] || uso
  local esito=0
  python3 "$radice/bench/confronta_report.py" --prima "$1" --dopo "$2" --opzioni tutte \
    --opzioni virgola -j "$paralleli" "$corpus" > "$elenco" || esito=$?
  grep -v '^identical' "$elenco" || true
  echo "$(grep -c '^identical' "$elenco" || true) identical of $(wc -l < "$elenco") runs;" \
    "every line in $elenco"
  return $esito
}

case $comando in
  costruisci) costruisci ;;
  confronta) confronta "$@" ;;
  *) uso ;;
esac
