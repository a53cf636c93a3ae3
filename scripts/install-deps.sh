#!/usr/bin/env bash
# Installs the Debian packages the build, the tests (the real-window test runs the game
# under Xvfb) and the stand-in recordings need;
# only those missing. Uses sudo when not root.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config python3
  libsdl2-dev libcairo2-dev libpixman-1-dev libpango1.0-dev libsndfile1-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-sil-andika fonts-noto-color-emoji
  festival festvox-us-slt-hts espeak-ng sox libsox-fmt-all fluidsynth timgm6mb-soundfont
  xvfb xauth xdotool imagemagick
)
for arg in "$@"; do
  case "$arg" in
    --with-display) ;;   # installed by default: the real-window test runs under Xvfb
    --with-speech-bench) PACKAGES+=(pocketsphinx pocketsphinx-en-us) ;;   # bench/speech_wer.py
    *) echo "usage: $0 [--with-display] [--with-speech-bench]" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
