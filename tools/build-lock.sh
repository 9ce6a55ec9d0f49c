# Sourced by the project's scripts: a lock on a build folder, so that ./run.sh and ./test.sh
# started together take turns instead of building over each other. A build holds it, and so
# do the tests, which a rebuild would change under them and which share their per-test
# folders in the build folder. The program that ./run.sh starts holds no lock. The lock ends
# with the last process holding it, also a killed one: a stopped script leaves nothing to clear.

# lock_build_folder FOLDER: takes the lock, waiting and saying so while another holds it.
# Commands the script runs do not get it (run them with `{build_lock}>&-`): one left running,
# as a program or a server a test started, would hold the folder after the script ended.
lock_build_folder() {
  mkdir -p -- "$1"
  exec {build_lock}>>"$1/.lock"
  if ! flock --nonblock "$build_lock"; then
    echo "Waiting: $1 is in use by another ./run.sh or ./test.sh (building, or running tests)..." >&2
    flock "$build_lock"
  fi
}
