#!/usr/bin/env bash
# Takes the screenshots in docs/screenshots/ of the real program, on a
# virtual X server (Xvfb) with no window manager, driven with xdotool:
#   main-start.png  the main window once the gilded frame has opened
#   main-full.png   the main window at full height, after a calculation
#   story.png       the summer love story written from a set of answers
#   about.png       Help > About Amberdoor
#   logic.png       the Logic window
# and the four windows again under a dark desktop colour scheme (qt6ct's
# "darker"), which the program does not follow: main-full-dark.png,
# story-dark.png, about-dark.png and logic-dark.png.
#
#   scripts/screenshots.sh                 builds build/amberdoor if needed
#   scripts/screenshots.sh --binary PATH   uses a program built elsewhere
#
# Each picture comes from a fresh start of the program with settings of its
# own in a scratch folder: the user's settings are never read or touched.
set -euo pipefail
cd "$(dirname "$0")/.."

out_dir=docs/screenshots
screen="1024x768x24"

fail() {
  echo "screenshots: $*" >&2
  exit 1
}

# ----------------------------------------------------------------------------
# On the virtual display (the script runs itself again under xvfb-run).

program_pid=""
scratch=""
# "dark" runs the program under a dark desktop colour scheme; the pictures'
# names then end in -dark.
theme=""

stop_program() {
  if [[ -n "$program_pid" ]]; then
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
    program_pid=""
  fi
}

# Starts the program with fresh settings; prints nothing, sets program_pid.
start_program() {
  local home
  home=$(mktemp -d "$scratch/run.XXXXXX")
  mkdir -p "$home/config" "$home/cache" "$home/data"
  local platform_theme=""
  if [[ "$theme" == dark ]]; then
    # A desktop that asks Qt programs for a dark scheme and another style.
    mkdir -p "$home/config/qt6ct"
    printf '[Appearance]\ncolor_scheme_path=%s\ncustom_palette=true\nstyle=Fusion\n' \
      /usr/share/qt6ct/colors/darker.conf >"$home/config/qt6ct/qt6ct.conf"
    platform_theme=qt6ct
  fi
  XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache" XDG_DATA_HOME="$home/data" \
    QT_QPA_PLATFORM=xcb QT_LOGGING_RULES="qt.qpa.*=false" QT_QPA_PLATFORMTHEME="$platform_theme" \
    "$binary" >"$home/output.txt" 2>&1 &
  program_pid=$!
}

# wait_window NAME_REGEX [ID_TO_SKIP...]: waits up to 10 s for a visible
# window of the program whose title matches, other than the ones to skip,
# and prints its id.
wait_window() {
  local pattern=$1
  shift
  local deadline=$((SECONDS + 10)) id skip found
  while ((SECONDS < deadline)); do
    kill -0 "$program_pid" 2>/dev/null || fail "the program ended while waiting for '$pattern'"
    for id in $(xdotool search --all --onlyvisible --pid "$program_pid" --name "$pattern" 2>/dev/null); do
      found=$id
      for skip in "$@"; do
        [[ "$id" == "$skip" ]] && found=""
      done
      if [[ -n "$found" ]]; then
        echo "$found"
        return 0
      fi
    done
    sleep 0.1
  done
  fail "no window named '$pattern' appeared"
}

# The main window: the program's first window, whose title scrolls.
wait_main_window() {
  wait_window "."
}

window_height() {
  xdotool getwindowgeometry "$1" | sed -n 's/.*Geometry: [0-9]*x\([0-9]*\).*/\1/p'
}

click_at() { # window x y, relative to the window
  xdotool mousemove --sync --window "$1" "$2" "$3" click 1
}

type_into() { # window text
  xdotool windowfocus --sync "$1"
  xdotool type --delay 40 "$2"
}

capture() { # window name
  local file="$out_dir/$2${theme:+-$theme}.png" colours
  # Let the last repaint reach the screen before the picture is taken.
  sleep 0.5
  import -window "$1" -strip "png:$file"
  colours=$(identify -format '%k' "$file")
  ((colours > 8)) || fail "$file shows only $colours colours: nothing drawn?"
  echo "$file: $(identify -format '%wx%h' "$file")"
}

# The gilded frame swings open during the first seconds.
opening_time=5

shoot_main_start() {
  start_program
  local main
  main=$(wait_main_window)
  sleep "$opening_time"
  capture "$main" main-start
  stop_program
}

shoot_main_full() {
  start_program
  local main height
  main=$(wait_main_window)
  sleep "$opening_time"
  # Person #1, Person #2, CALCULATE!!! and MORE>>, where the layout puts them.
  click_at "$main" 48 91
  type_into "$main" "Sam"
  click_at "$main" 248 91
  type_into "$main" "Lia"
  click_at "$main" 152 126
  sleep 0.5
  click_at "$main" 260 230
  local deadline=$((SECONDS + 10))
  height=$(window_height "$main")
  while ((height <= 250 && SECONDS < deadline)); do
    sleep 0.1
    height=$(window_height "$main")
  done
  ((height > 250)) || fail "the main window did not grow to its full height"
  capture "$main" main-full
  stop_program
}

shoot_story() {
  start_program
  local main box answer story
  main=$(wait_main_window)
  sleep "$opening_time"
  xdotool windowfocus --sync "$main"
  xdotool key alt+o
  sleep 0.3
  xdotool key z
  # The opening message, then one question for each blank in the story.
  box=$(wait_window '^Amberdoor\.$')
  xdotool windowfocus --sync "$box"
  xdotool key Return
  for answer in Sam Lia lovely she Tom cool Rome; do
    box=$(wait_window '^Amberdoor\.$' "$box")
    type_into "$box" "$answer"
    xdotool key Return
  done
  story=$(wait_window '^Your Zaroro ZareVuvur')
  capture "$story" story
  stop_program
}

shoot_about() {
  start_program
  local main about
  main=$(wait_main_window)
  sleep "$opening_time"
  xdotool windowfocus --sync "$main"
  xdotool key alt+h
  sleep 0.3
  xdotool key a
  about=$(wait_window '^About: Amberdoor')
  capture "$about" about
  stop_program
}

shoot_logic() {
  start_program
  local main logic
  main=$(wait_main_window)
  sleep "$opening_time"
  xdotool windowfocus --sync "$main"
  xdotool key alt+l
  logic=$(wait_window 'Rar Izara Vozudor')
  capture "$logic" logic
  stop_program
}

if [[ "${1:-}" == "--on-display" ]]; then
  binary=$2
  scratch=$(mktemp -d)
  trap 'stop_program; rm -rf "$scratch"' EXIT
  mkdir -p "$out_dir"
  shoot_main_start
  shoot_main_full
  shoot_story
  shoot_about
  shoot_logic
  theme=dark
  shoot_main_full
  shoot_story
  shoot_about
  shoot_logic
  exit 0
fi

# ----------------------------------------------------------------------------
# Outside: find or build the program, then start the virtual display.

binary=""
case "${1:-}" in
  --binary) binary=$(realpath "${2:?--binary needs a path}") ;;
  "") ;;
  *) fail "usage: $0 [--binary PATH]" ;;
esac

# Xvfb, xdotool, ImageMagick and qt6ct come with the test tools.
./scripts/install-deps.sh --test
[[ -f /usr/share/qt6ct/colors/darker.conf ]] || fail "qt6ct's colour schemes are missing"
for tool in xvfb-run xdotool import identify; do
  command -v "$tool" >/dev/null || fail "$tool is missing"
done

if [[ -z "$binary" ]]; then
  cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
  cmake --build build --target amberdoor -j"$(nproc)"
  binary=$PWD/build/amberdoor
fi
[[ -x "$binary" ]] || fail "$binary is not a program"

unset WAYLAND_DISPLAY
xvfb-run -a -s "-screen 0 $screen -nolisten tcp" bash "$0" --on-display "$binary"
