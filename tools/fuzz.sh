#!/usr/bin/env bash
# Runs the fuzz targets, side by side, for a given time or number of executions each.
#
#   tools/fuzz.sh [-t SECONDS | -n EXECUTIONS] [-b BUILD_DIR] [TARGET...]
#
# Targets are the names of fuzz/fuzz_<name>.cpp (default: all). The fuzz build is configured
# and brought up to date first (clang, libFuzzer, address and undefined-behaviour sanitizers,
# index checks on). Each target keeps its corpus in BUILD_DIR/fuzz/corpus/<name> from one
# run to the next; its seeds are gathered afresh each time: for a program target, the data
# files of examples/ and of the test data folders that name its program on their first line
# (and those that name none); for every target fuzz/semi/<name> and fuzz/regressioni/<name>.
# Every input slower than 10 s, above 2 GB, or that ends in a sanitizer report, a leak or a
# broken invariant of the harness is written to BUILD_DIR/fuzz/artefatti/<name>/ and makes
# the script fail.
set -euo pipefail
cd "$(dirname "$0")/.."
radice=$PWD

tempo=60
esecuzioni=""
build=build-fuzz
while getopts "t:n:b:" o; do
  case $o in
    t) tempo=$OPTARG ;;
    n) esecuzioni=$OPTARG ;;
    b) build=$OPTARG ;;
    *) echo "uso: $0 [-t secondi | -n esecuzioni] [-b cartella] [bersaglio...]" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
case $build in /*) ;; *) build=$radice/$build ;; esac

if [ $# -eq 0 ]; then
  set -- $(cd fuzz && ls fuzz_*.cpp | sed 's/^fuzz_//; s/\.cpp$//')
fi

# Only the fuzz targets are built (not the window, the tests or the benchmarks).
cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DQENDRIX_FUZZ=ON \
  -DQENDRIX_TESTS=OFF -DQENDRIX_BENCH=OFF >/dev/null
cmake --build "$build" -j8 --target $(printf 'fuzz_%s ' "$@") >/dev/null

# The program keyword of a program target; empty for the other targets.
parola_chiave() {
  case $1 in
    telaio_generico) echo DUVARU ;;
    telaio_rettangolare) echo RUVEDE ;;
    telaio_spaziale) echo DIVEDA ;;
  esac
}

# Fills folder $2 with the seeds of target $1.
raccogli_semi() {
  local chiave
  chiave=$(parola_chiave "$1")
  rm -rf "$2" && mkdir -p "$2"
  if [ -n "$chiave" ]; then
    find examples tests -name '*.dat' -type f | sort | while read -r f; do
      prima=$(head -n 1 "$f" | tr a-z A-Z)
      if [[ $prima == *"$chiave"* ]] || ! [[ $prima =~ DUVARU|RUVEDE|DIVEDA ]]; then
        cp "$f" "$2/$(echo "$f" | tr / _)"
      fi
    done
  fi
  for d in fuzz/semi/"$1" fuzz/regressioni/"$1"; do
    if [ -d "$d" ] && [ -n "$(ls -A "$d")" ]; then cp "$d"/* "$2"/; fi
  done
}

limite=(-max_total_time="$tempo")
[ -n "$esecuzioni" ] && limite=(-runs="$esecuzioni")

pids=()
for t in "$@"; do
  [ -x "$build/fuzz/fuzz_$t" ] || { echo "bersaglio sconosciuto: $t" >&2; exit 2; }
  corpus=$build/fuzz/corpus/$t
  semi=$build/fuzz/semi/$t
  artefatti=$build/fuzz/artefatti/$t
  mkdir -p "$corpus" "$artefatti"
  raccogli_semi "$t" "$semi"
  # The targets move into a private folder of their own during each input, so the artefact
  # folder must be an absolute path.
  "$build/fuzz/fuzz_$t" -dict="fuzz/dizionari/$t.dict" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$artefatti/" -print_final_stats=1 "${limite[@]}" "$corpus" "$semi" \
    >"$build/fuzz/$t.log" 2>&1 &
  pids+=($!)
done

esito=0
i=0
for t in "$@"; do
  stato=0
  wait "${pids[$i]}" || stato=$?
  i=$((i + 1))
  log=$build/fuzz/$t.log
  n=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  s=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n 1)
  lento=$(sed -n 's/^stat::slowest_unit_time_sec: *//p' "$log" | tail -n 1)
  rss=$(sed -n 's/^stat::peak_rss_mb: *//p' "$log" | tail -n 1)
  cov=$(grep -Eo 'cov: [0-9]+ ft: [0-9]+ corp: [0-9]+' "$log" | tail -n 1)
  trovati=$(find "$build/fuzz/artefatti/$t" -type f | wc -l)
  printf '%-20s esecuzioni %-8s (%s/s)  %s  più lento %s s  rss %s MB  artefatti %s  stato %s\n' \
    "$t" "${n:-?}" "${s:-?}" "${cov:-?}" "${lento:-?}" "${rss:-?}" "$trovati" "$stato"
  if [ "$stato" -ne 0 ] || [ "$trovati" -ne 0 ]; then
    esito=1
    grep -E 'ERROR|SUMMARY|qendrix fuzz|runtime error|Test unit written' "$log" | head -n 20 || true
  fi
done
exit $esito
