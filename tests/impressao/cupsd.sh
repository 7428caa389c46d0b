#!/usr/bin/env bash
# The printing tests' CUPS: "start STATE" starts cupsd when it is not running (and root may) and
# writes the pid of the one it started to STATE; "stop STATE" stops that one again, and only
# that one, once no test queue is left. Either way the tests decide to skip or fail.
set -u
acao=${1:?start or stop}
estado=${2:?state file}
lpstat=$(command -v lpstat || echo /usr/bin/lpstat)
cupsd=$(command -v cupsd || echo /usr/sbin/cupsd)
lpadmin=$(command -v lpadmin || echo /usr/sbin/lpadmin)

rodando() { "$lpstat" -r 2>/dev/null | grep -q 'scheduler is running'; }

case $acao in
start)
  rm -f "$estado"
  if rodando; then echo "cupsd is running already"; exit 0; fi
  if [ ! -x "$cupsd" ]; then echo "no cupsd here: the printing tests skip"; exit 0; fi
  if [ "$(id -u)" != 0 ]; then echo "not root: cupsd is not started"; exit 0; fi
  # Its own session and no terminal: CTest waits for nothing it holds.
  setsid "$cupsd" -f </dev/null >/dev/null 2>&1 &
  echo $! >"$estado"
  for _ in $(seq 100); do
    if rodando; then echo "cupsd started (pid $(cat "$estado"))"; exit 0; fi
    sleep 0.1
  done
  echo "cupsd did not start within 10 s" >&2
  exit 1
  ;;
stop)
  # A queue is named quadrel-teste-PID-N after the test process that made it: the queues of
  # processes that are gone (a crashed test) go too; those of a run still going keep cupsd up.
  ocupado=
  for fila in $("$lpstat" -v 2>/dev/null | sed -n 's/^device for \(quadrel-teste-[0-9]*-[0-9]*\):.*/\1/p'); do
    pid=${fila#quadrel-teste-}
    pid=${pid%%-*}
    if [ -d /proc/"$pid" ]; then ocupado=1; else "$lpadmin" -x "$fila" 2>/dev/null; fi
  done
  [ -f "$estado" ] || exit 0
  if [ -n "$ocupado" ]; then echo "cupsd left running: another run still has queues"; exit 0; fi
  pid=$(cat "$estado")
  rm -f "$estado"
  if [ "$(cat /proc/"$pid"/comm 2>/dev/null)" = cupsd ]; then
    kill "$pid"
    for _ in $(seq 50); do [ -d /proc/"$pid" ] || break; sleep 0.1; done
    echo "cupsd stopped (pid $pid)"
  fi
  ;;
*)
  echo "usage: $0 start|stop STATE" >&2
  exit 2
  ;;
esac
