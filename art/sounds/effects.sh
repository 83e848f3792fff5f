# Recipes of the sound effects, one function per file (sfx_<file name>), built with lib.sh.
# Layers are named for what they play; times are in seconds, frequencies in Hz, gains in dB.
# Noise is chopped into clicks by a square amod; a chop that slows or speeds sweeps its rate
# linearly (30:9), since sox's exponential sweep of a square comes out as an unbroken hiss.

# The loudness group of every sound (levels in lib.sh). Music and jingles are in music.sh.
declare -A SOUND_GROUP=(
  [MainButton]=ui [EpisodeSelection]=ui [LevelSelection]=ui [PowerSelection]=ui
  [RescueCountdown]=ui [ScoringCounter]=tick [TNTFire]=tick
  [Claim1]=jingle [goalAchieved1]=jingle [StarRating]=jingle [FortunePrize]=jingle
  [GrenadeBlast]=blast [TNTBlast]=blast [ExplodingZombie]=blast
  [3WayObject]=hit [Booster]=hit [BouncingObjects]=hit [GreenBouncy]=hit [SpikeBallRolling]=hit
  [FilpObject]=hit [FiringObject]=hit [TNTButton]=hit [OpenLift]=hit [SlideDoorOpen]=hit
  [SlideDoorClose]=hit [RopeCut]=hit [PipeOpen]=hit [SawFalling]=hit [SawMoving]=hit
  [ObjectBreak]=hit [GlassBreak]=hit [HotDogCut]=hit [SawCollision]=hit [SawBreak]=hit
  [ZombieKill]=hit [BreakShield]=hit [FreezeBreak]=hit [FreezeZombie]=hit [BreakInfect]=hit
  [BossEat]=hit [BossHit]=hit [AngelKill]=hit [BrainCollect]=hit
  [SlingStretch]=ambient [Bird]=ambient [NinjaZombie]=ambient [GhostZombieMove]=ambient
  [GhostGone]=ambient
)

# ---------------------------------------------------------------------------------------------
# Buttons and counters

# Nearly every button: a soft wooden knock, short enough for fast tapping.
sfx_MainButton() {
  layer body synth 0.07 sine 420/170 $(decay 0.07)
  noise knock whitenoise 0.01 1 bandpass 1800 1q $(decay 0.01)
  layer click synth 0.006 sine 2600 $(decay 0.006)
  mix tap body knock*-3 click*-12
  master tap
}

# Picking a stage or a shop tab: a page-turn whoosh that lands on a low bell.
sfx_EpisodeSelection() {
  noise whoosh pinknoise 0.22 2 bandpass 1200 1.5q bend -f 80 0,700,0.2 $(swell 0.14 0.22)
  layer hum synth 1.1 sine 196 $(decay 1.1)
  layer prime synth 0.9 sine 392 $(decay 0.9)
  layer tierce synth 0.7 sine 470.4 $(decay 0.7)
  layer nominal synth 0.5 sine 784 $(decay 0.5)
  layer strike synth 0.02 sine 1568 $(decay 0.02)
  mix bell hum*-6 prime tierce*-5 nominal*-7 strike*-10
  mix pick whoosh*-4 bell@0.13
  master pick
}

# Picking a level: two marimba notes a fifth apart.
marimba_note() {
  layer "$1.f" synth 0.28 sine "$2" $(decay 0.28)
  layer "$1.h" synth 0.06 sine "$(awk -v f="$2" 'BEGIN { print f * 3.93 }')" $(decay 0.06)
  noise "$1.m" whitenoise 0.006 "$3" bandpass 2500 2q $(decay 0.006)
  mix "$1" "$1.f" "$1.h*-12" "$1.m*-8"
}
sfx_LevelSelection() {
  marimba_note low 880 3
  marimba_note high 1318.5 4
  mix pick low high@0.075*-1
  master pick
}

# Choosing a power: a magic swell up a rising sawtooth, topped by a chime.
sfx_PowerSelection() {
  layer rise synth 0.36 sawtooth 220/880 lowpass 3000 phaser 0.8 0.74 3 0.4 2 -t $(swell 0.25 0.36)
  layer sparkle synth 0.36 triangle 1760/3520 tremolo 30 60 $(swell 0.3 0.36)
  layer chime1 synth 0.45 sine 1760 $(decay 0.45)
  layer chime2 synth 0.3 sine 2637 $(decay 0.3)
  mix power rise*-6 sparkle*-14 chime1@0.3 chime2@0.3*-6
  master power
}

# The result counters tick every 80 ms, three at once: a tiny clean metal tick.
sfx_ScoringCounter() {
  layer a synth 0.028 sine 2400 $(decay 0.028)
  layer b synth 0.018 sine 3610 $(decay 0.018)
  noise edge whitenoise 0.003 5 highpass 4000 $(decay 0.003)
  mix tick a b*-5 edge*-14
  master tick
}

# Each second of the rescue countdown: a woodblock tock over a low heartbeat.
sfx_RescueCountdown() {
  layer block synth 0.09 sine 1150/880 $(decay 0.09)
  noise strike whitenoise 0.008 6 bandpass 1200 2q $(decay 0.008)
  layer beat synth 0.3 sine 110/82 $(swell 0.01 0.3)
  mix tock block strike*-4 beat*-4
  master tock
}

# ---------------------------------------------------------------------------------------------
# Rewards

# The hourly coins: two bright notes and the shimmer of a spinning coin.
sfx_Claim1() {
  layer note1 synth 0.08 square 987.8 lowpass 5000 $(decay 0.12)
  layer note2 synth 0.55 square 1318.5 lowpass 5000 $(decay 0.55)
  layer spin1 synth 0.5 sine 4186 tremolo 24 70 $(decay 0.5)
  layer spin2 synth 0.4 sine 5613 tremolo 31 70 $(decay 0.4)
  mix coin note1*-4 note2@0.07*-4 spin1@0.07*-12 spin2@0.09*-14
  master coin
}

# A goal reached: a bright rising arpeggio of small bells.
small_bell() {
  layer "$1.p" synth 0.7 sine "$2" $(decay 0.7)
  layer "$1.q" synth 0.3 sine "$(awk -v f="$2" 'BEGIN { print f * 2.76 }')" $(decay 0.3)
  layer "$1.r" synth 0.12 sine "$(awk -v f="$2" 'BEGIN { print f * 5.4 }')" $(decay 0.12)
  mix "$1" "$1.p" "$1.q*-8" "$1.r*-14"
}
sfx_goalAchieved1() {
  small_bell c 1046.5
  small_bell e 1318.5
  small_bell g 1568
  mix arp c e@0.08 g@0.16
  shape toast arp pad 0 0.3 reverb 35 50 60
  master toast
}

# A star lands on the result screen: one high bell ringing through a burst of glitter.
sfx_StarRating() {
  layer ding synth 0.8 sine 2093 $(decay 0.8)
  layer ding2 synth 0.5 sine 4186 $(decay 0.5)
  layer ding3 synth 0.25 sine 6279 $(decay 0.25)
  noise glitter whitenoise 0.5 7 highpass 6000 synth 0.5 square amod 42 0 0 20 $(swell 0.06 0.5)
  layer sweep synth 0.12 sine 3000/6000 $(swell 0.1 0.12)
  mix star ding ding2*-9 ding3*-14 glitter*-10 sweep*-16
  master star
}

# A hit on the fortune zombie: a prize wheel clicks to a stop and pays out.
sfx_FortunePrize() {
  noise clicks whitenoise 0.38 8 bandpass 3000 1q synth 0.38 square amod 38:16 0 0 12 $(decay 0.5)
  layer n1 synth 0.15 square 784 lowpass 4000 $(decay 0.15)
  layer n2 synth 0.15 square 987.8 lowpass 4000 $(decay 0.15)
  layer n3 synth 0.15 square 1174.7 lowpass 4000 $(decay 0.15)
  layer n4 synth 0.4 square 1568 lowpass 4000 $(decay 0.4)
  layer twinkle synth 0.3 sine 3136 tremolo 18 50 $(decay 0.3)
  mix prize clicks*-6 n1@0.25*-6 n2@0.31*-6 n3@0.37*-6 n4@0.43*-5 twinkle@0.45*-12
  master prize
}

# ---------------------------------------------------------------------------------------------
# Blasts

# The barrel: a short, hard bang, the barrel's steel ringing and wobbling, and debris rattling down.
sfx_GrenadeBlast() {
  noise crack whitenoise 0.04 9 highpass 1000 $(decay 0.04)
  noise bang pinknoise 0.7 10 highpass 120 lowpass 4000 $(decay 0.7) $(grit 14)
  layer thump synth 0.4 sine 95/40 $(decay 0.4)
  layer ring1 synth 1.1 sine 211 tremolo 7 50 $(decay 1.1)
  layer ring2 synth 0.9 sine 517 tremolo 9 40 $(decay 0.9)
  layer ring3 synth 0.6 sine 933 $(decay 0.6)
  layer ring4 synth 0.4 sine 1847 $(decay 0.4)
  noise debris pinknoise 0.9 11 bandpass 3000 1o synth 0.9 square amod 29:11 0 0 18 $(swell 0.2 0.9)
  mix blast crack*-4 bang thump*-2 ring1*-2 ring2*-3 ring3*-6 ring4*-10 debris@0.12*-6
  master blast
}

# The TNT box: a sharp crack, a deep boom and a long rolling rumble in the tunnel.
sfx_TNTBlast() {
  noise crack whitenoise 0.05 12 highpass 800 $(decay 0.05)
  noise boom brownnoise 2.6 13 highpass 40 lowpass 2500 $(decay 2.6) $(grit 16)
  layer sub synth 1.2 sine 58/26 $(decay 1.2)
  noise rumble brownnoise 2.6 14 highpass 30 lowpass 300 tremolo 5 70 $(swell 0.4 2.6)
  mix blast crack*-4 boom sub*-1 rumble@0.15*2
  shape punchy blast pad 0 0.6 reverb 50 60 100
  master punchy
}

# The exploding zombie and the fire saw's blast: a gooey pop and a splatter of drops.
sfx_ExplodingZombie() {
  noise pop brownnoise 0.6 15 highpass 80 lowpass 2000 $(decay 0.6) $(grit 10)
  tone squelch sine "0:420 0.08:150 0.25:90" 28 300 6 $(decay 0.25)
  local i=0 item t lo hi drops=()
  for item in 0.05:380:1100 0.09:300:900 0.14:450:1400 0.2:330:1000 0.27:500:1500 0.33:280:800 \
    0.42:420:1200 0.5:360:1000 0.61:300:950; do
    IFS=: read -r t lo hi <<<"$item"
    i=$((i + 1))
    layer "plip$i" synth 0.03 sine "$lo/$hi" fade q 0.002 -0 0.02
    noise "wet$i" brownnoise 0.06 $((20 + i)) highpass 200 lowpass 1500 $(swell 0.003 0.06)
    drops+=("plip$i@$t*-$((2 + i / 3))" "wet$i@$t*-$((1 + i / 3))")
  done
  mix splat pop squelch*-3 "${drops[@]}"
  master splat
}

# ---------------------------------------------------------------------------------------------
# Saws and what they meet

# A saw striking metal: a clang of inharmonic partials, each a beating pair, over a grinding scrape.
sfx_SawCollision() {
  layer p1 synth 0.8 sine 587 $(decay 0.8)
  layer p1b synth 0.8 sine 590.5 $(decay 0.7)
  layer p2 synth 0.6 sine 1433 $(decay 0.6)
  layer p2b synth 0.5 sine 1440 $(decay 0.5)
  layer p3 synth 0.45 sine 2291 $(decay 0.45)
  layer p4 synth 0.3 sine 3517 $(decay 0.3)
  layer p5 synth 0.2 sine 4868 $(decay 0.2)
  noise grind whitenoise 0.18 1 sinc 2500-7000 tremolo 90 60 $(decay 0.18)
  mix clang p1*-6 p1b*-8 p2*-4 p2b*-7 p3*-6 p4*-8 p5*-12 grind*-3
  master clang
}

# A laser bolt breaks a saw: a zap, then the blade bursting into clattering shrapnel.
sfx_SawBreak() {
  layer zap synth 0.08 square 3000/600 lowpass 6000 $(decay 0.08)
  noise crackle whitenoise 0.1 30 highpass 3000 synth 0.1 square amod 120 0 0 20 $(decay 0.1)
  local i=0 f shards=()
  for f in 2200 3310 2890 4120 1790 3650; do
    i=$((i + 1))
    layer "shard$i" synth 0.15 sine "$f" $(decay 0.15)
    shards+=("shard$i@$(awk -v i="$i" 'BEGIN { print 0.02 + i * 0.045 }')*-$((4 + i))")
  done
  noise clatter whitenoise 0.4 31 bandpass 2500 1o synth 0.4 square amod 45 0 0 25 $(decay 0.4)
  mix burst zap*-4 crackle*-6 "${shards[@]}" clatter@0.03*-6
  master burst
}

# A saw against a bouncy wall, and the crow's saw: a springy metal boing.
sfx_BouncingObjects() {
  tone boing sine "0:260 0.05:340 0.6:300" 16 260 3.5 $(decay 0.9)
  tone buzz triangle "0:520 0.05:680 0.6:600" 16 260 3.5 $(decay 0.5)
  noise hit whitenoise 0.01 94 bandpass 2500 1o $(decay 0.01)
  layer coil synth 0.4 pluck 110 echo 0.8 0.7 11 0.6 $(decay 0.4)
  mix spring boing buzz*-10 hit*-8 coil*-10
  master spring
}

# The mushroom bouncer: a squishy, jelly bwoop.
sfx_GreenBouncy() {
  tone bwoop triangle "0:140 0.12:560 0.3:480" 11 60 6 lowpass 2000 fade q 0.01 -0 0.14
  noise squish brownnoise 0.2 32 lowpass 700 tremolo 35 80 $(decay 0.3)
  mix jelly bwoop squish*-5
  master jelly
}

# The booster: a whoosh rising over a gas-flame roar.
sfx_Booster() {
  noise roar brownnoise 0.7 33 lowpass 900 $(grit 6) $(swell 0.008 0.7)
  noise whoosh whitenoise 0.6 34 bandpass 1500 1o bend -f 50 0,1200,0.4 $(swell 0.1 0.6)
  layer thrust synth 0.5 sawtooth 70/160 lowpass 500 $(decay 0.6)
  mix boost roar whoosh*-4 thrust*-8
  master boost
}

# The rolling spike wheel, struck: a clank and the clatter of spikes rolling away.
sfx_SpikeBallRolling() {
  layer clank1 synth 0.3 sine 703 $(decay 0.3)
  layer clank2 synth 0.2 sine 1834 $(decay 0.2)
  noise spikes whitenoise 0.8 35 bandpass 1500 1o synth 0.8 square amod 22:14 0 0 10 \
    $(swell 0.05 0.8)
  noise rumble brownnoise 0.8 36 lowpass 200 tremolo 11 70 $(swell 0.05 0.8)
  mix roll clank1*-4 clank2*-8 spikes*-2 rumble*-4
  master roll
}

# The flip switch: a click, a spring and the lever's clack.
sfx_FilpObject() {
  noise click whitenoise 0.004 37 highpass 2000 $(decay 0.004)
  layer click2 synth 0.03 sine 1900 $(decay 0.03)
  layer spring synth 0.25 pluck 240 echo 0.6 0.5 7 0.5 $(decay 0.25)
  layer clack synth 0.08 sine 600/300 $(decay 0.08)
  noise clack2 whitenoise 0.03 38 bandpass 1000 1o $(decay 0.03)
  mix flip click*-6 click2*-6 spring@0.02*-4 clack@0.09 clack2@0.09*-2
  master flip
}

# The laser tank's bolt: a zappy pew that falls two octaves and a half.
sfx_FiringObject() {
  tone pew square "0:1900 0.22:240" lowpass 6000 fade q 0.002 -0 0.14
  tone sub sine "0:3800 0.22:480" fade q 0.002 -0 0.1
  noise spark whitenoise 0.03 39 highpass 4000 $(decay 0.03)
  mix shot pew sub*-8 spark*-8
  master shot
}

# The pipes catching a weapon: a clunk, then a hollow slide down the tube.
sfx_3WayObject() {
  layer clunk synth 0.15 sine 160/90 $(decay 0.15)
  noise clunk2 whitenoise 0.02 40 bandpass 600 1o $(decay 0.02)
  noise tube pinknoise 0.6 41 bandpass 800 1q echo 0.8 0.88 6 0.7 bend -f 50 0,-300,0.5 \
    $(swell 0.03 0.6)
  mix pipe clunk*-4 clunk2*-6 tube@0.02*2
  master pipe
}

# The skip sweep's stand unfolding: ratchet clicks slowing, a hinge creak, a locking clunk.
sfx_PipeOpen() {
  noise ratchet whitenoise 0.7 42 bandpass 2500 1o synth 0.7 square amod 30:9 0 0 12 $(decay 0.9)
  layer hinge synth 0.6 sawtooth 180/120 synth 0.6 square amod 40 0 0 50 bandpass 1200 0.5o \
    $(swell 0.1 0.6)
  layer lock synth 0.15 sine 240/110 $(decay 0.15)
  noise lock2 whitenoise 0.02 43 bandpass 900 1o $(decay 0.02)
  mix unfold ratchet*-2 hinge*-10 lock@0.65 lock2@0.65*-4
  master unfold
}

# The skip sweep's saw dropping in: a falling whistle and a whoosh that land with a clank.
sfx_SawFalling() {
  layer whistle synth 0.75 sine 2200/700 tremolo 12 20 $(swell 0.05 0.75)
  noise whoosh pinknoise 0.75 44 bandpass 900 1o bend -f 50 0,500,0.7 $(swell 0.5 0.75)
  layer land1 synth 0.35 sine 350 $(decay 0.35)
  layer land2 synth 0.3 sine 911 $(decay 0.3)
  layer land3 synth 0.2 sine 1723 $(decay 0.2)
  layer thump synth 0.2 sine 90/50 $(decay 0.2)
  noise crash whitenoise 0.05 96 bandpass 2500 1o $(decay 0.05)
  mix fall whistle*-8 whoosh land1@0.72*-4 land2@0.72*-6 land3@0.72*-10 thump@0.72 crash@0.72*-6
  master fall
}

# The skip sweep's giant saw spinning up: a motor's roar, a whining blade, grinding sparks.
sfx_SawMoving() {
  layer motor synth 1.5 sawtooth 90/260 lowpass 2500 $(grit 8)
  layer whine synth 1.5 square 700/1600 synth 1.5 sine amod 45/90 bandpass 1800 1o
  noise grind whitenoise 1.5 45 bandpass 4000 1o synth 1.5 square amod 60 0 0 30
  mix spin motor*-4 whine*-10 grind*-12
  shape spun spin fade q 0.3 -0 0.35
  master spun
}

# The big saw or the sweep breaking an object: splintering crunches and rattling debris.
sfx_ObjectBreak() {
  noise crunch brownnoise 0.45 46 highpass 150 bandpass 700 1o synth 0.45 square amod 26:18 0 0 60 \
    $(decay 0.45) $(grit 8)
  noise crack1 whitenoise 0.02 47 highpass 1500 $(decay 0.02)
  noise crack2 whitenoise 0.02 48 bandpass 2000 1o $(decay 0.02)
  noise crack3 whitenoise 0.02 49 bandpass 1300 1o $(decay 0.02)
  layer thud synth 0.15 sine 130/70 $(decay 0.15)
  noise rattle pinknoise 0.4 50 highpass 2500 synth 0.4 square amod 55:30 0 0 20 $(decay 0.4)
  mix smash crunch crack1*-8 crack2@0.06*-8 crack3@0.13*-9 thud*-7 rattle@0.03*-1
  master smash
}

# A glass wall shattering: the crack, a falling hiss of pieces and shards ringing as they land.
sfx_GlassBreak() {
  noise crack whitenoise 0.012 51 highpass 3000 $(decay 0.012)
  noise shatter whitenoise 0.6 52 highpass 2500 synth 0.6 square amod 70 0 0 30 $(decay 0.6)
  layer impact synth 0.08 sine 280/150 $(decay 0.08)
  local i=0 item f t len shards=()
  for item in 3100:0:0.22 4430:0.03:0.16 5250:0.07:0.2 6120:0.11:0.12 3870:0.16:0.25 \
    7030:0.2:0.1 4790:0.26:0.18 5880:0.31:0.14 6650:0.37:0.1 3550:0.44:0.2; do
    IFS=: read -r f t len <<<"$item"
    i=$((i + 1))
    layer "shard$i" synth "$len" sine "$f" $(decay "$len")
    shards+=("shard$i@$t*-$((6 + i / 2))")
  done
  mix glass crack shatter*-4 impact*-6 "${shards[@]}"
  master glass
}

# A saw cutting one of the boss's hot dogs: a quick swish and a wet squish.
sfx_HotDogCut() {
  noise slice whitenoise 0.12 53 bandpass 3000 1o bend -f 80 0,-400,0.1 $(swell 0.02 0.12)
  noise squish brownnoise 0.3 54 highpass 100 lowpass 1200 tremolo 40 90 $(swell 0.01 0.3)
  layer pop synth 0.06 sine 500/200 $(decay 0.06)
  mix cut slice*-4 squish@0.04 pop@0.05*-6
  master cut
}

# A rope cut: a sharp snap, the rope's twang recoiling, fibres and a swish.
sfx_RopeCut() {
  noise snap whitenoise 0.015 55 highpass 2500 $(decay 0.015)
  layer twang synth 0.3 pluck 147 bend -f 80 0,-600,0.2 lowpass 3000 $(decay 0.3)
  noise fibres pinknoise 0.12 56 bandpass 3000 1o synth 0.12 square amod 120 0 0 15 \
    $(decay 0.12)
  noise swish whitenoise 0.25 57 bandpass 1200 1o bend -f 80 0,-700,0.2 $(swell 0.03 0.25)
  mix cut snap twang*-3 fibres*-6 swish@0.03*-6
  master cut
}

# The sling while the player pulls: rubber creaking as it stretches tighter.
sfx_SlingStretch() {
  tone creak sawtooth "0:55 1.4:110" synth 1.4 sine amod 17/30 bandpass 900 1.2o \
    $(grit 5)
  tone squeal triangle "0:400 1.4:750" 9 30 0 lowpass 1500
  noise rub pinknoise 1.4 95 bandpass 2200 1o tremolo 23 60
  mix stretch creak squeal*-3 rub*-6
  shape pulled stretch fade q 0.03 -0 0.25
  master pulled
}

# ---------------------------------------------------------------------------------------------
# Doors and machines

# The lift door's switch: a clunk, the lift motor winding, a bell as the door opens.
sfx_OpenLift() {
  layer clunk synth 0.1 sine 200/90 $(decay 0.1)
  noise clunk2 whitenoise 0.02 58 bandpass 700 1o $(decay 0.02)
  layer motor synth 0.6 sawtooth 95/140 lowpass 600 tremolo 24 30 $(swell 0.1 0.6)
  layer ding synth 0.6 sine 1318.5 $(decay 0.6)
  layer ding2 synth 0.4 sine 2637 $(decay 0.4)
  mix lift clunk clunk2*-4 motor@0.05*-4 ding@0.5*-6 ding2@0.5*-14
  master lift
}

# The sliding door shutting: an air hiss and rollers rising to a clank.
sfx_SlideDoorOpen() {
  noise hiss whitenoise 0.25 59 highpass 3000 $(swell 0.01 0.25)
  noise rollers brownnoise 0.55 60 highpass 100 bandpass 350 0.7q tremolo 38 40 \
    bend -f 50 0,300,0.5 fade q 0.05 -0 0.08
  layer clank1 synth 0.35 sine 420 $(decay 0.35)
  layer clank2 synth 0.25 sine 1130 $(decay 0.25)
  noise clank3 whitenoise 0.01 61 highpass 2000 $(decay 0.01)
  mix door hiss*-8 rollers*2 clank1@0.5*-4 clank2@0.5*-9 clank3@0.5*-8
  master door
}

# The sliding door drawing back: a motor whine running down, gear teeth, an air release.
sfx_SlideDoorClose() {
  layer whine synth 0.5 square 640/330 lowpass 2000 tremolo 50 40 $(swell 0.05 0.5)
  noise teeth pinknoise 0.5 62 lowpass 800 synth 0.5 square amod 28 0 0 30 $(swell 0.05 0.5)
  noise release whitenoise 0.3 63 highpass 2000 $(decay 0.3)
  layer thud synth 0.12 sine 150/80 $(decay 0.12)
  mix door whine*-10 teeth release@0.42*-8 thud@0.48*-2
  master door
}

# The TNT plunger, struck home (the box shows it down at once): a short ratchet rattle rammed
# into a heavy wooden thunk, and the ratchet's pawl clicking on after it.
sfx_TNTButton() {
  noise ratchet whitenoise 0.05 64 bandpass 2000 1o synth 0.05 square amod 90 0 0 30
  layer thunk synth 0.25 sine 120/60 $(decay 0.25)
  noise thunk2 brownnoise 0.1 65 lowpass 400 $(decay 0.1)
  noise knock whitenoise 0.012 68 bandpass 900 1o $(decay 0.012)
  noise pawl whitenoise 0.2 69 bandpass 2600 1o synth 0.2 square amod 40:18 0 0 12 $(decay 0.2)
  mix plunger ratchet*-2 thunk@0.04 thunk2@0.04*-2 knock@0.04*-4 pawl@0.1*-8
  master plunger
}

# The TNT fuse, started anew 30 times a second: one short sizzle that tiles into a hiss.
sfx_TNTFire() {
  noise fizz whitenoise 0.045 66 bandpass 4500 1.5o fade q 0.005 -0 0.015
  noise pops whitenoise 0.045 67 highpass 2500 synth 0.045 square amod 90 0 0 20 fade q 0.004 -0 0.01
  mix fuse fizz pops*-6
  master fuse
}

# ---------------------------------------------------------------------------------------------
# Zombies and friends

# A zombie's death: a wet slash and a dying groan.
sfx_ZombieKill() {
  noise slash whitenoise 0.1 70 bandpass 2500 1o $(swell 0.01 0.14)
  noise splat brownnoise 0.35 71 highpass 120 lowpass 1200 synth 0.35 square amod 35:20 0 0 55 \
    $(decay 0.4)
  tone groan sawtooth "0:150 0.12:135 0.5:72" 7 40 0 bandpass 600 1.2o equalizer 1100 0.8o 6 \
    tremolo 13 40 $(grit 8) fade q 0.03 -0 0.25
  mix death slash*-5 splat@0.02*-1 groan@0.05*2
  master death
}

# A shield breaking: the wood splitting around a clanging metal boss.
sfx_BreakShield() {
  noise crack whitenoise 0.06 72 bandpass 1800 0.8o $(decay 0.06)
  noise splinter pinknoise 0.35 73 bandpass 900 1o synth 0.35 square amod 45:25 0 0 30 \
    $(decay 0.35)
  noise body brownnoise 0.2 79 highpass 120 lowpass 1200 $(decay 0.2)
  layer boss1 synth 0.5 sine 880 $(decay 0.5)
  layer boss2 synth 0.35 sine 2300 $(decay 0.35)
  layer boss3 synth 0.2 sine 3911 $(decay 0.2)
  mix shield crack*-2 splinter body*-2 boss1*-10 boss2*-12 boss3*-16
  master shield
}

# The hammer breaking ice: a thunk that crunches through, with brittle cracks.
sfx_FreezeBreak() {
  layer thunk synth 0.12 sine 200/80 $(decay 0.12)
  noise thunk2 brownnoise 0.06 74 lowpass 500 $(decay 0.06)
  noise crunch whitenoise 0.35 75 bandpass 3500 1o synth 0.35 square amod 85 0 0 35 $(decay 0.35)
  local i=0 t cracks=()
  for t in 0 0.03 0.07 0.12; do
    i=$((i + 1))
    noise "crack$i" whitenoise 0.008 $((75 + i)) highpass 4000 $(decay 0.008)
    cracks+=("crack$i@$t*-$((2 + i))")
  done
  layer chip1 synth 0.1 sine 5200 $(decay 0.1)
  layer chip2 synth 0.1 sine 6900 $(decay 0.1)
  mix ice thunk thunk2*-3 crunch*-3 "${cracks[@]}" chip1@0.04*-14 chip2@0.09*-15
  master ice
}

# The cool zombie freezing its neighbours: frost hissing in, crystals shimmering, crackling.
sfx_FreezeZombie() {
  noise frost whitenoise 0.8 80 highpass 4000 $(swell 0.3 0.8)
  layer crystal1 synth 0.8 triangle 1800/3600 tremolo 18 50 $(swell 0.1 0.8)
  layer crystal2 synth 0.8 triangle 2700/5400 tremolo 23 50 $(swell 0.15 0.8)
  noise crackle whitenoise 0.8 81 bandpass 6000 1o synth 0.8 square amod 23:55 0 0 8 \
    $(swell 0.2 0.8)
  mix freeze frost*-8 crystal1*-6 crystal2*-10 crackle*-4
  shape frozen freeze flanger 2 2 0 71 0.5 sine 25 lin
  master frozen
}

# An infection cured: bubbles popping in a fizz, and a clean little chime.
sfx_BreakInfect() {
  local i=0 item t lo hi bubbles=()
  for item in 0:300:900 0.05:420:1100 0.09:260:780 0.16:500:1300 0.2:350:950; do
    IFS=: read -r t lo hi <<<"$item"
    i=$((i + 1))
    layer "bubble$i" synth 0.035 sine "$lo/$hi" $(decay 0.05)
    bubbles+=("bubble$i@$t*-$((i / 2))")
  done
  noise fizz whitenoise 0.35 82 highpass 5000 synth 0.35 square amod 70 0 0 10 $(decay 0.35)
  layer chime1 synth 0.3 sine 1568 $(decay 0.3)
  layer chime2 synth 0.25 sine 2352 $(decay 0.25)
  mix cure "${bubbles[@]}" fizz*-8 chime1@0.15*-8 chime2@0.15*-12
  master cure
}

# The ninja's idle cry: a quick "hai!" and a blade swish.
sfx_NinjaZombie() {
  tone hai sawtooth "0:250 0.05:330 0.2:220" equalizer 800 1o 8 equalizer 1250 1o 6 sinc 300-3500 \
    $(grit 6) fade q 0.012 -0 0.1
  noise swish pinknoise 0.3 83 bandpass 2000 1.5o bend -f 80 0,800,0.12 0,-800,0.15 \
    $(swell 0.12 0.3)
  mix cry hai swish@0.1*-5
  master cry
}

# The ghost appearing: a hollow, wavering woo with a breath of air.
sfx_GhostZombieMove() {
  local path="0:300 0.35:420 0.7:390 1.3:260"
  tone woo sine "$path" 5 45 0 $(swell 0.35 1.6)
  tone hollow triangle "$path" 5 45 0 lowpass 900 $(swell 0.35 1.6)
  noise breath pinknoise 1.3 84 bandpass 500 0.5o $(swell 0.4 1.6)
  mix ghost woo hollow*-8 breath*-12
  shape haunt ghost pad 0 0.5 reverb 60 40 90
  master haunt
}

# The ghost vanishing, as its puff of smoke bursts: the puff, air rushing up after it, and a tone
# rising away.
sfx_GhostGone() {
  noise puff brownnoise 0.25 86 highpass 100 lowpass 1500 $(decay 0.25)
  noise pop whitenoise 0.02 87 bandpass 1200 1o $(decay 0.02)
  noise rush pinknoise 0.45 85 bandpass 1500 1o bend -f 50 0,700,0.4 $(swell 0.06 0.45)
  tone away sine "0:500 0.5:1500" 9 30 0 $(swell 0.1 0.5)
  mix gone puff pop*-6 rush@0.02*-2 away@0.04*-8
  shape poof gone pad 0 0.3 reverb 50 50 70
  master poof
}

# The boss at a meal: three big, crunchy, wet chomps and a gulp.
sfx_BossEat() {
  layer jaw synth 0.12 sine 120/60 $(decay 0.12)
  noise crunch whitenoise 0.1 87 bandpass 1500 1o synth 0.1 square amod 60 0 0 40 $(decay 0.1)
  noise wet brownnoise 0.16 97 highpass 100 lowpass 900 $(swell 0.005 0.16)
  noise teeth whitenoise 0.005 88 highpass 2000 $(decay 0.005)
  mix chomp jaw crunch*-3 wet*-1 teeth*-8
  tone gulp sine "0:380 0.14:120" lowpass 1000 $(swell 0.02 0.16)
  mix meal chomp chomp@0.22*-1 chomp@0.44*-2 gulp@0.66*-1
  master meal
}

# The boss taking a hit: a heavy punch and a grunt.
sfx_BossHit() {
  layer punch synth 0.3 sine 90/45 $(decay 0.3)
  noise body brownnoise 0.12 89 highpass 80 lowpass 1500 $(decay 0.12)
  noise snap whitenoise 0.008 90 highpass 2000 $(decay 0.008)
  tone grunt sawtooth "0:105 0.08:118 0.3:80" bandpass 500 1o equalizer 900 1o 6 tremolo 25 50 \
    $(grit 12) fade q 0.02 -0 0.12
  mix hit punch body*-2 snap*-6 grunt@0.04*-1
  squash thumped hit
  master thumped
}

# A saw hitting an angel: a harp falling sadly and a soft sigh.
sfx_AngelKill() {
  local i=0 f harp=()
  for f in 1318.5 1046.5 880 698.5 587.3; do
    i=$((i + 1))
    layer "string$i" synth 0.8 pluck "$f" fade h 0.002 -0 0.3
    harp+=("string$i@$(awk -v i="$i" 'BEGIN { print (i - 1) * 0.085 }')")
  done
  tone sigh sawtooth "0:660 0.6:440" 6 25 0 lowpass 1500 $(swell 0.1 0.9)
  layer thud synth 0.12 sine 200/100 $(decay 0.12)
  mix fall "${harp[@]}" sigh@0.05*-12 thud*-6
  shape fallen fall pad 0 0.4 reverb 50 50 80
  master fallen
}

# The brain pickup: a squelchy slurp and a pickup chime.
sfx_BrainCollect() {
  layer slurp synth 0.18 sine 200/700 tremolo 30 70 lowpass 1500 $(swell 0.03 0.18)
  noise wet brownnoise 0.18 91 lowpass 800 synth 0.18 square amod 30 0 0 40 $(decay 0.18)
  layer chime1 synth 0.3 triangle 1174.7 $(decay 0.3)
  layer chime2 synth 0.25 triangle 1760 $(decay 0.25)
  mix brain slurp wet*-4 chime1@0.14*-6 chime2@0.19*-7
  master brain
}

# The crow: two harsh caws, each a nasal, rasping voice that climbs and falls.
caw() {
  tone "$1.voice" sawtooth "0:$2 0.06:$(($2 + 90)) 0.3:$(($2 - 170))" 31 60 0 \
    equalizer 1300 0.7o 9 equalizer 2700 1o 6 sinc 350-5000 $(grit 18)
  noise "$1.rasp" pinknoise 0.3 "$3" bandpass 1800 1o synth 0.3 square amod 31 0 0 40
  mix "$1.mix" "$1.voice" "$1.rasp*-2"
  shape "$1" "$1.mix" fade q 0.025 -0 0.1
}
sfx_Bird() {
  caw caw1 640 92
  caw caw2 600 93
  mix crow caw1 caw2@0.38*-1
  master crow
}
