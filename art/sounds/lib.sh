# Helpers that the sound recipes share; sourced by scripts/sounds.
#
# A recipe builds named layers (mono, 32-bit float WAVs in $WORK) from sox synth and effect chains,
# mixes them, and hands the result to `master`, which trims, levels and encodes it. Every sox call
# runs in repeatable mode, so the same recipe gives the same file on every machine.

RATE=44100

# Loudness targets per group, in dB of K-weighted RMS over the loudest 100 ms (music: over the whole
# loop). Effects of one group sit at one level; the music sits under all of them.
declare -A GROUP_LOUDNESS=(
  [blast]=-10 [hit]=-12 [jingle]=-13 [ui]=-15 [ambient]=-16 [tick]=-20 [music]=-21
)
PEAK_CEILING=-1.5  # dBFS before encoding; the encoder adds a few tenths of a dB.

# Runs a sox command and fails loudly on an error or on any clipped sample.
run() {
  local err
  if ! err=$("$@" 2>&1); then
    printf 'sounds: failed: %.300s\n%s\n' "$*" "$err" >&2
    return 1
  fi
  if grep -qi 'clipp' <<<"$err"; then
    printf 'sounds: clipping in: %.300s\n%s\n' "$*" "$err" >&2
    return 1
  fi
}

# Effects that recipes use, so that `layer` can tell where the first synth's own words end.
EFFECT_WORDS=" bandpass bend compand echo equalizer fade flanger gain highpass lowpass overdrive pad
  phaser reverb reverse sinc synth treble tremolo trim "

# layer NAME SYNTH-AND-EFFECTS...: a new layer made from nothing, e.g. `layer hum synth 1 sine 110`.
# The tone is made 18 dB under full scale, so that the effects after it have room to ring.
layer() {
  local name=$1
  shift
  local words=() word seen=0 quietened=0
  for word; do
    if ((seen && !quietened)) && [[ $EFFECT_WORDS == *" $word "* ]]; then
      words+=(gain -18)
      quietened=1
    fi
    [[ $word == synth ]] && seen=1
    words+=("$word")
  done
  ((quietened)) || words+=(gain -18)
  run sox -R -r "$RATE" -c 1 -n -e floating-point -b 32 "$WORK/$name.wav" "${words[@]}"
}

# tone NAME WAVE "T:F T:F ..." [VIBRATO_HZ CENTS FADE] EFFECTS...: a tone (sine, square, sawtooth,
# triangle) whose pitch glides between the points (seconds:Hz, from 0 to its end), with an optional
# vibrato of that rate and depth that dies away at FADE per second. Made of 5 ms sweeps joined
# with their phase carried over, so the glide is smooth and click-free, for caws, groans and boings.
tone() {
  local name=$1 wave=$2 path=$3
  shift 3
  local rate=0 depth=0 damp=0
  if [[ ${1:-} =~ ^[0-9.]+$ ]]; then
    rate=$1 depth=$2 damp=$3
    shift 3
  fi
  local segments
  mapfile -t segments < <(awk -v path="$path" -v wave="$wave" -v vr="$rate" -v depth="$depth" \
    -v damp="$damp" -v sr="$RATE" '
    function base(x,  i, a) {
      for (i = 1; i < n; i++)
        if (x <= T[i + 1]) { a = (x - T[i]) / (T[i + 1] - T[i]); return F[i] * exp(a * log(F[i + 1] / F[i])) }
      return F[n]
    }
    function freq(x) {
      return base(x) * exp(log(2) * depth / 1200 * exp(-x * damp) * sin(6.2831853 * vr * x))
    }
    BEGIN {
      n = split(path, pts, " ")
      for (i = 1; i <= n; i++) { split(pts[i], p, ":"); T[i] = p[1]; F[i] = p[2] }
      step = int(0.005 * sr + 0.5); done = 0; total = int(T[n] * sr + 0.5); ph = 0
      while (done < total) {
        ns = (total - done < step) ? total - done : step
        t0 = done / sr; t1 = (done + ns) / sr; f0 = freq(t0); f1 = freq(t1)
        printf "|sox -R -r %d -c 1 -n -p synth %.8f %s %.4f:%.4f 0 %.6f\n", sr, ns / sr, wave, f0, f1, ph * 100
        ph += (f0 + f1) / 2 * (t1 - t0); ph -= int(ph); done += ns
      }
    }')
  run sox -R "${segments[@]}" -e floating-point -b 32 "$WORK/$name.path.wav" gain -18
  run sox -R "$WORK/$name.path.wav" -e floating-point -b 32 "$WORK/$name.wav" "$@"
}

# shape NAME SRC EFFECTS...: a new layer made from another one through an effect chain.
shape() {
  local name=$1 src=$2
  shift 2
  run sox -R "$WORK/$src.wav" -e floating-point -b 32 "$WORK/$name.wav" "$@"
}

# noise NAME COLOUR LEN SEED EFFECTS...: a noise layer. sox seeds its noise the same way every run,
# so SEED picks another stretch of it and two noises in one recipe stay uncorrelated.
noise() {
  local name=$1 colour=$2 len=$3 seed=$4
  shift 4
  local skip
  skip=$(awk -v s="$seed" 'BEGIN { printf "%.4f", s * 0.0731 }')
  layer "$name" synth "$(awk -v a="$len" -v b="$skip" 'BEGIN { print a + b }')" "$colour" \
    trim "$skip" "$@"
}

# Envelope words for effect chains. `$(decay 0.4)`: falls away from full level at the start, by
# 60 dB over 0.4 s, as a struck thing rings out (the sound is cut there). `$(swell 0.05 0.4)`: rises
# over the first 0.05 s while it falls the same way.
decay() {
  echo "trim 0 $1 synth 0 exp amod $(awk -v l="$1" 'BEGIN { printf "%.6f", 1 / (l * 1.002) }') 0 0 0 30"
}
swell() { echo "fade q $1 $(decay "$2")"; }
# `$(grit 12)`: saturated by that drive from a fixed level, then back to the level of a new layer.
grit() { echo "gain -n -6 overdrive $1 gain -n -18"; }

# squash NAME SRC [RATIO]: a layer compressed above 24 dB under its peak (3:1 unless told), with
# a 3 ms look-ahead so that transients are caught too: weight for blasts, crunches and voices.
# sox's compand gives back the look-ahead itself, so the output stays in time with its source (a
# trim here would cut into the attack and leave a click at the start).
squash() {
  local name=$1 src=$2 ratio=${3:-3}
  local top
  top=$(awk -v r="$ratio" 'BEGIN { printf "%.2f", -24 + 24 / r }')
  shape "$name" "$src" gain -n -3 compand 0.001,0.12 "6:-90,-90,-24,-24,0,$top" 0 -90 0.003
}

# mix NAME SRC[@START][*GAIN]...: the sum of layers, each starting START seconds in and changed by
# GAIN dB (both optional), e.g. `mix hit body crack@0.01*-6`. Each input loses 10 dB of headroom
# on the way, so that a sum of full-scale layers never clips; `master` levels the result.
mix() {
  local name=$1
  shift
  local inputs=() item src start gain
  for item; do
    src=${item%%[@*]*}
    start=0
    gain=0
    [[ $item == *@* ]] && { start=${item#*@}; start=${start%%\**}; }
    [[ $item == *\** ]] && gain=${item##*\*}
    inputs+=(-v 1 "|sox -R $WORK/$src.wav -p pad $start gain -10 gain $gain")
  done
  if ((${#inputs[@]} == 3)); then
    inputs+=(-v 1 "|sox -R -r $RATE -c 1 -n -p trim 0 0.001")
  fi
  run sox -R -m "${inputs[@]}" -e floating-point -b 32 "$WORK/$name.wav"
}

# Prints "peak_dBFS loudness_dB length_s" of a sound file (any format sox reads). The loudness is
# the K-weighted RMS of the loudest 100 ms (of the whole sound when shorter), summed here from
# 10 ms blocks, since sox's own windowed figure goes wrong for windows of this size.
measure() {
  local file=$1 len peak loud
  len=$(soxi -D "$file")
  peak=$(sox "$file" -n stats 2>&1 | awk '/^Pk lev dB/ { print $4 }')
  loud=$(sox "$file" -t dat -r "$RATE" - remix - gain -10 highpass 60 treble 4 1700 | awk -v sr="$RATE" '
    /^;/ { next }
    { e += $2 * $2; if (++n == int(sr / 100)) { blocks[nb++] = e; e = 0; n = 0 } }
    END {
      if (n) blocks[nb++] = e
      win = nb < 10 ? nb : 10; best = 0; sum = 0
      for (i = 0; i < nb; i++) {
        sum += blocks[i]; if (i >= win) sum -= blocks[i - win]
        if (i >= win - 1 && sum > best) best = sum
      }
      count = (nb < 10) ? (nb - 1) * int(sr / 100) + n : 10 * int(sr / 100)
      if (count < 1) count = 1
      printf "%.2f", (best > 0) ? 10 + 10 * log(best / count) / log(10) : -120 }')
  echo "$peak $loud $len"
}

# Prints the K-weighted RMS of a whole file in dB, the loudness measure of the loops.
measure_whole() {
  sox "$1" -n remix - gain -10 highpass 60 treble 4 1700 stats 2>&1 | awk '/^RMS lev dB/ { print $4 + 10 }'
}

# level SRC TARGET_DB [whole]: SRC brought to TARGET_DB (over its loudest 100 ms, or over the whole
# file with "whole"), but never with a peak above the ceiling. Writes SRC.lev and prints by how
# many dB the ceiling kept it under its target.
level() {
  local name=$1 target=$2 whole=${3:-}
  local src=$WORK/$name.wav peak loud len gain
  read -r peak loud len < <(measure "$src")
  [[ -n $whole ]] && loud=$(measure_whole "$src")
  gain=$(awk -v t="$target" -v l="$loud" -v p="$peak" -v c="$PEAK_CEILING" 'BEGIN {
    g = t - l; if (p + g > c) g = c - p; printf "%.3f", g }')
  run sox -R "$src" -e floating-point -b 32 "$WORK/$name.lev.wav" gain "$gain"
  awk -v t="$target" -v l="$loud" -v g="$gain" 'BEGIN { printf "%.2f\n", t - l - g }'
}

# limit NAME SRC: a layer under a fast limiter (0.1 ms attack, 30 ms release, 2 ms look-ahead,
# 3:1 above 12 dB under its peak). Slower than a cycle of any tone, so it bends no waveform; fast
# enough to take the edge off the first crack of a crunch, which the squash lets through.
limit() {
  shape "$1" "$2" gain -n -1 compand 0.0001,0.03 "3:-12,-12,0,-8" 0 -90 0.002
}

# master SRC: the finished effect: DC removed, silence cut from both ends, a short fade at the
# tail, levelled for its group (SOUND_GROUP), encoded as mono MP3 into $OUT/$SOUND.mp3. A sound
# whose transients stand too high to reach its group's loudness under the ceiling is compressed,
# then limited, harder each time, until it comes within 1 dB; the closest try is kept.
master() {
  local src=$1 group=${SOUND_GROUP[$SOUND]}
  local target=${GROUP_LOUDNESS[$group]}
  shape "$src.cut" "$src" highpass 20 gain -n -3 silence 1 0 -62d reverse silence 1 0 -62d reverse
  local tail
  tail=$(awk -v l="$(soxi -D "$WORK/$src.cut.wav")" 'BEGIN { t = l / 4; printf "%.4f", t < 0.012 ? t : 0.012 }')
  shape "$src.faded" "$src.cut" fade h 0.0015 -0 "$tail"
  squash "$src.sq2" "$src.faded" 2
  squash "$src.sq3" "$src.faded" 3
  squash "$src.sq5" "$src.faded" 5
  local short best try final=$src.faded
  best=$(level "$src.faded" "$target")
  for try in sq2 sq3 lim lim3 lim5; do
    awk -v s="$best" 'BEGIN { exit !(s > 1) }' || break
    case $try in
      lim) limit "$src.lim" "$src.faded" ;;
      lim3) limit "$src.lim3" "$src.sq3" ;;
      lim5) limit "$src.lim5" "$src.sq5" ;;
    esac
    short=$(level "$src.$try" "$target")
    if awk -v s="$short" -v b="$best" 'BEGIN { exit !(s < b - 0.2) }'; then
      final=$src.$try
      best=$short
    fi
  done
  finish "$WORK/$final.lev.wav" "$target" "$EFFECT_KBPS"
}

# finish WAV TARGET KBPS [whole]: WAV (already levelled) encoded into $OUT/$SOUND.mp3, then heard
# again as the game decodes it: the encoder's low-pass takes off some of the highest partials, and
# with them a few tenths of a dB of loudness or peak, so the level is set once more from what the
# MP3 holds, never past a decoded peak of -1 dBFS.
finish() {
  local wav=$1 target=$2 kbps=$3 whole=${4:-}
  local mp3=$OUT/$SOUND.mp3 peak loud len gain source
  source=$(sox "$wav" -n stats 2>&1 | awk '/^Pk lev dB/ { print $4 }')
  encode "$wav" "$mp3" "$kbps"
  run lame --quiet --decode "$mp3" "$WORK/heard.wav"
  read -r peak loud len < <(measure "$WORK/heard.wav")
  [[ -n $whole ]] && loud=$(measure_whole "$WORK/heard.wav")
  # The samples handed to the encoder stay 0.3 dB under full scale too.
  gain=$(awk -v t="$target" -v l="$loud" -v p="$peak" -v s="$source" 'BEGIN {
    g = t - l; if (p + g > -1) g = -1 - p; if (s + g > -0.3) g = -0.3 - s; printf "%.3f", g }')
  awk -v g="$gain" 'BEGIN { exit !(g > 0.15 || g < -0.15) }' || return 0
  run sox -R "$wav" -e floating-point -b 32 "$wav.again.wav" gain "$gain"
  encode "$wav.again.wav" "$mp3" "$kbps"
}

# encode WAV MP3 KBPS: 16-bit with dither, then a constant-rate MP3 whose header carries the exact
# length, so that players trim the encoder's padding and loops join without a gap.
encode() {
  local wav=$1 mp3=$2 kbps=$3
  run sox -R "$wav" -b 16 -e signed-integer "$wav.16.wav"
  run lame --quiet --noreplaygain -q 2 -b "$kbps" --resample 44.1 "$wav.16.wav" "$mp3"
}
