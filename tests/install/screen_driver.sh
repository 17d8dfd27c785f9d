# Sourced by windows_smoke.sh with $work set: a virtual screen with a window manager, and the
# hands of a person at it. Sets DISPLAY, xvfb_pid and wm_pid; $side names the screens that
# `shot` keeps in $work/screens, $pause is how long a program may take to take in a key, and
# `paste` notes each text in the file $pasted.

# fatal MESSAGE: the end of the test; on stderr, which a command substitution does not take.
fatal() {
  echo "FAILED: $*" >&2
  shot failure || true
  exit 1
}

# --- the screen ---------------------------------------------------------------------------
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || fatal "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n1 "$work/display")"
openbox >"$work/openbox.log" 2>&1 &
wm_pid=$!
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done

side=""  # linux or windows, for the screens' names
step=0
shot() {
  step=$((step + 1))
  import -window root "$work/screens/$(printf '%s-%02d-%s' "$side" "$step" "$1").png" 2>/dev/null
}
keys() { xdotool key --clearmodifiers --delay 60 "$@"; }
tabs() {
  local n
  for ((n = 0; n < $1; n++)); do keys Tab; done
}
# paste TEXT: TEXT into the focused box through the clipboard; noted in the file $pasted.
paste() {
  printf '%s\n' "$1" >>"$pasted"
  printf '%s' "$1" | xclip -selection clipboard -i
  for _ in $(seq 50); do
    [ "$(xclip -selection clipboard -o 2>/dev/null)" = "$1" ] && break
    sleep 0.05
  done
  keys ctrl+v
  sleep "$pause"
}
# window NAME: waits for the visible window whose name is NAME, makes it the active one and
# prints its id.
window() {
  local id=""
  for _ in $(seq 600); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true)
    [ -n "$id" ] && break
    sleep 0.1
  done
  [ -n "$id" ] || fatal "no window \"$1\" appeared"
  activate "$id"
  echo "$id"
}
activate() {
  for _ in $(seq 100); do
    xdotool windowactivate "$1" 2>/dev/null || true
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] && { sleep "$pause"; return 0; }
    sleep 0.1
  done
  fatal "window $1 does not become active"
}
# new_window OLD: waits for a window other than OLD to become active; prints its id.
new_window() {
  local id
  for _ in $(seq 600); do
    id=$(xdotool getactivewindow 2>/dev/null || true)
    [ -n "$id" ] && [ "$id" != "$1" ] && { sleep "$pause"; echo "$id"; return 0; }
    sleep 0.1
  done
  fatal "no new window became active"
}
wait_file() {
  for _ in $(seq 300); do
    [ -f "$1" ] && return 0
    sleep 0.1
  done
  fatal "$(basename "$1") was not written"
}
# gone NAME: waits until no window is named NAME.
gone() {
  for _ in $(seq 300); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  fatal "the window \"$1\" stays after 終了"
}

# still ID: a checksum of the window's pixels, once two pictures in a row agree.
still() {
  local last="" now
  for _ in $(seq 50); do
    now=$(import -window "$1" ppm:- 2>/dev/null | md5sum)
    [ "$now" = "$last" ] && { echo "$now"; return 0; }
    last=$now
    sleep 0.2
  done
  fatal "window $1 does not settle"
}
