"""Random but valid data files of the three programs, for comparing two builds report by
report (bench/genera_corpus.py writes them)."""
