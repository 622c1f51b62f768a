#!/usr/bin/env bash
# help_manual_completion_test.sh PROGRAM MANUAL COMPLETION
# --help itself (what the program does, 80 columns, every option with its
# default), and the manual page and the bash completion of PROGRAM against
# it, so that neither can drift from the options the program takes: the same
# options in the manual's OPTIONS section and in the completion as in
# --help, every environment variable of --help in the manual's
# ENVIRONMENT section, every format and dialect the completion offers
# named in --help, and a manual that renders without a warning.
set -euo pipefail
program=$1 manual=$2 completion=$3
name=$(basename "$program")
failures=0
fail() { echo "FAIL: $name: $*" >&2; failures=$((failures + 1)); }

# --help in English, as the manual is written.
export LC_ALL=C.UTF-8
unset LANGUAGE
help=$("$program" --help) || { echo "FAIL: $name --help exits $?" >&2; exit 1; }
options_in() { grep -oE -- '--[a-z][a-z-]*[a-z]' | sort -u; }
help_options=$(options_in <<<"$help")
[ -n "$help_options" ] || fail "--help names no option"

export MANWIDTH=200 MANPAGER=cat

# --help a person can act on: it starts with a line saying what the program
# does, fits 80 columns (a Hangul syllable takes two), lists every option
# under "Options:", and says the default of each option that takes a value.
first=$(head -n 1 <<<"$help")
[[ "$first" == "$name "*. ]] || fail "--help does not start with a sentence about $name: $first"
wide=$(perl -CS -ne 'chomp; my $w = length($_) + (() = /[\x{1100}-\x{115F}\x{3130}-\x{318F}\x{AC00}-\x{D7A3}]/g);
                     print "$w: $_\n" if $w > 80' <<<"$help")
[ -z "$wide" ] || fail "--help lines wider than 80 columns: $wide"
options_section=$(awk '/^[A-Z][a-z ]*:/ { inside = ($0 ~ /^Options:/) } inside' <<<"$help")
listed=$(grep -E '^  -' <<<"$options_section" | options_in)
if [ "$help_options" != "$listed" ]; then
  fail "options named in --help but not listed under Options: (< named, > listed):"
  diff <(echo "$help_options") <(echo "$listed") >&2 || true
fi
# An entry is its line at two columns and the lines indented under it.
without_default=$(awk '/^  -/ { if (entry != "" && entry ~ /--[a-z-]+ [A-Z]/ && entry !~ /default/) print first
                                 entry = $0; first = $0; next }
                       /^   / { entry = entry " " $0; next }
                       { if (entry != "" && entry ~ /--[a-z-]+ [A-Z]/ && entry !~ /default/) print first
                         entry = "" }
                       END { if (entry != "" && entry ~ /--[a-z-]+ [A-Z]/ && entry !~ /default/) print first }' \
                  <<<"$options_section")
[ -z "$without_default" ] || fail "options taking a value without their default: $without_default"
warnings=$(man --warnings -l "$manual" 2>&1 >/dev/null || true)
[ -z "$warnings" ] || fail "the manual renders with warnings: $warnings"
rendered=$(man -l "$manual" 2>/dev/null | col -b)
# A section runs from its heading at the margin to the next heading; the
# tag of a list item starts seven columns in, as a paragraph does, but with
# the option or the variable it describes.
section() { awk -v want="$1" '/^[A-Z]/ { inside = ($0 == want); next } inside'; }
manual_options=$(section OPTIONS <<<"$rendered" | grep -E '^ {7}-' | options_in)
if [ "$help_options" != "$manual_options" ]; then
  fail "options of --help and of the manual differ (< --help, > manual):"
  diff <(echo "$help_options") <(echo "$manual_options") >&2 || true
fi
# Names of the environment that --help lists under "Environment:".
help_environment=$(awk '/^[A-Z][a-z ]*:/ { inside = ($0 ~ /^Environment:/); next }
                        inside' <<<"$help" | grep -oE '\b[A-Z][A-Z0-9_]{3,}\b' | sort -u || true)
manual_environment=$(section ENVIRONMENT <<<"$rendered" | grep -E '^ {7}[A-Z]' || true)
for variable in $help_environment; do
  grep -qw -- "$variable" <<<"$manual_environment" ||
    fail "--help names $variable, the manual's ENVIRONMENT does not"
done

# The completion, as bash-completion runs it for a command line.
# complete_words WORD... prints what completing the last word offers.
complete_words() {
  bash -c '
    source /usr/share/bash-completion/bash_completion
    source "$1"; shift
    COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1))
    COMP_LINE="$*"; COMP_POINT=${#COMP_LINE}
    function=$(complete -p "$1" | sed -E "s/.*-F ([^ ]+) .*/\1/")
    "$function" "$1" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD-1]}"
    printf "%s\n" "${COMPREPLY[@]}"' completion "$completion" "$@"
}
if [ "$name" = acctdb ]; then
  completed_options=$(for command in "" create demo check reset print-sql; do
                        complete_words acctdb $command --; done | options_in)
  value_options=(--dialect)
else
  completed_options=$(complete_words "$name" -- | options_in)
  value_options=(--format --dialect)
fi
if [ "$help_options" != "$completed_options" ]; then
  fail "options of --help and of the completion differ (< --help, > completion):"
  diff <(echo "$help_options") <(echo "$completed_options") >&2 || true
fi
for option in "${value_options[@]}"; do
  values=$(complete_words "$name" "$option" "")
  [ -n "$values" ] || fail "the completion offers nothing after $option"
  for value in $values; do
    grep -qw -- "$value" <<<"$help" || fail "the completion offers $option $value, --help does not name it"
    grep -qw -- "$value" <<<"$(section OPTIONS <<<"$rendered")" ||
      fail "the completion offers $option $value, the manual's OPTIONS do not name it"
  done
done

# --help under a Korean locale, as on a clerk's terminal: Korean prose (no
# run of three English words left over from the English text), the same
# options as in English, and 80 columns still. Qt takes the language from
# LC_ALL itself, so the locale need not be generated on this machine.
if [ "$name" = acctdb ]; then commands=("" create demo check reset print-sql); else commands=(""); fi
for command in "${commands[@]}"; do
  english=$("$program" $command --help)
  korean=$(LC_ALL=ko_KR.UTF-8 "$program" $command --help) ||
    { fail "$command --help under ko_KR.UTF-8 exits $?"; continue; }
  shown="$name${command:+ $command} --help under ko_KR.UTF-8"
  perl -CS -ne '$found = 1 if /\p{Hangul}/; END { $? = $found ? 0 : 1 }' <<<"$korean" || fail "$shown has no Hangul"
  leftover=$(perl -CS -ne 'print if /\b[a-z]{2,} [a-z]{2,} [a-z]{2,}\b/' <<<"$korean")
  [ -z "$leftover" ] || fail "$shown still has English prose: $leftover"
  wide=$(perl -CS -ne 'chomp; my $w = length($_) + (() = /[\x{1100}-\x{115F}\x{3130}-\x{318F}\x{AC00}-\x{D7A3}]/g);
                       print "$w: $_\n" if $w > 80' <<<"$korean")
  [ -z "$wide" ] || fail "$shown has lines wider than 80 columns: $wide"
  if [ "$(options_in <<<"$english")" != "$(options_in <<<"$korean")" ]; then
    fail "$shown names other options than in English (< English, > Korean):"
    diff <(options_in <<<"$english") <(options_in <<<"$korean") >&2 || true
  fi
done

[ "$failures" -eq 0 ] || exit 1
echo "$name: $(wc -l <<<"$help_options") options agree in --help, the manual and the completion"
