# shellcheck shell=bash
# start_local_server LOG [OPTION...] starts brimtide-server on a free port and sets $server_url. The caller sets $root,
# and may set $server_program to another build of the server.
# The server stops when the calling script, or the program that it execs, ends in any way.
start_local_server() {
  local log=$1 pid
  : >"$log"
  setpriv --pdeathsig TERM "${server_program:-$root/build/brimtide-server}" --port 0 "${@:2}" >>"$log" &
  pid=$!
  until server_url=$(grep -om1 'http://.*' "$log"); do
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.02
  done
}
