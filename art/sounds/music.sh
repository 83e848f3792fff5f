# Recipes of the music: the two loops and the result jingles, written as ABC scores in music/
# and played through the General MIDI sound font with FluidSynth.

SOUND_GROUP+=(
  [MainBG]=music [GameplayBG]=music
  [LevelComplete]=jingle [LevelFail]=jingle [highScore]=jingle [RescueScreen]=jingle
)

# play SCORE WAV: the score rendered to a stereo WAV at the game's rate, in a small room. The
# synthesiser's own chorus and reverb are off: their modulation never repeats, so two passes of a
# loop would differ. sox's reverb is the same at every pass, and it rings over the seam as it should.
play() {
  local score=$ART/music/$1.abc
  run abc2midi "$score" -o "$WORK/$1.mid" -silent
  run fluidsynth -ni -q -C0 -R0 -g 0.5 -r "$RATE" -O s16 -T wav -F "$WORK/$2.dry.wav" "$SOUNDFONT" \
    "$WORK/$1.mid"
  shape "$2" "$2.dry" gain -6 reverb 35 50 70 100 8 -3
}

# loop SCORE BARS BEATS_PER_BAR BPM: a seamless loop from a score whose voices repeat once. The
# second pass is kept: it begins with the tails of the first pass's last notes, just as the
# loop's start follows its own end in the game, so the seam carries neither click nor gap.
loop() {
  local score=$1 bars=$2 beats=$3 bpm=$4
  # The synthesiser starts notes on 64-sample blocks and reads the tempo in whole microseconds:
  # a pass that is not a whole number of both would start its notes a little differently each time.
  local samples
  samples=$(awk -v b="$bars" -v n="$beats" -v t="$bpm" -v r="$RATE" 'BEGIN {
    beat = 60e6 / t; len = b * n * 60 / t * r
    if (beat != int(beat) || len != int(len) || len % 64) exit 1
    printf "%d", len }') || {
    echo "sounds: $score at $bpm beats a minute does not repeat exactly; choose another tempo" >&2
    return 1
  }
  play "$score" twice
  shape once twice trim "${samples}s" "${samples}s"
  level once "${GROUP_LOUDNESS[music]}" whole >/dev/null
  finish "$WORK/once.lev.wav" "${GROUP_LOUDNESS[music]}" "$MUSIC_KBPS" whole
}

# jingle SCORE: a one-shot score, cut where its last note has rung out.
jingle() {
  play "$1" raw
  shape cut raw highpass 20 gain -n -3 silence 1 0 -62d reverse silence 1 0 -50d reverse
  shape faded cut fade h 0 -0 0.3
  level faded "${GROUP_LOUDNESS[jingle]}" >/dev/null
  finish "$WORK/faded.lev.wav" "${GROUP_LOUDNESS[jingle]}" "$MUSIC_KBPS"
}

song_MainBG() { loop MainBG 24 4 125; }
song_GameplayBG() { loop GameplayBG 16 4 100; }
jingle_LevelComplete() { jingle LevelComplete; }
jingle_LevelFail() { jingle LevelFail; }
jingle_highScore() { jingle highScore; }
jingle_RescueScreen() { jingle RescueScreen; }
