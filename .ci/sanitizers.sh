# Sourced by setup.sh and tools/fuzz.sh: how every program of a ZENTARI_SANITIZE build runs.
# UBSan stops at its first report (by default it prints it and goes on). The tests that run the
# image generator need its LeakSanitizer suppressions (fontconfig's caches) as its build step does.
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$(realpath "$(dirname "${BASH_SOURCE[0]}")/..")/tools/datagen/images/lsan.supp
