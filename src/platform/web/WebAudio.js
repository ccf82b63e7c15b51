// Web Audio under the browser's audio back end (WebAudio.cpp). The clips are decoded from
// the data package's bytes once the page has an audio context; the context starts
// suspended and is resumed by the first press, tap or key, as browsers require. The
// global pause suspends the whole context, music and all; one-shots run through the
// effects' volume, the music through its own.
mergeInto(LibraryManager.library, {
  $webAudio: {
    context: null,
    buffers: [],
    effects: null,     // volume of the one-shots
    group: null,       // the one-shots started since the player's pause last began
    held: null,        // the one-shots under way when it began, silenced
    music: null,       // volume of the music
    track: null,       // the music's source
    wantedMusic: null, // [clip, loop] asked for before its clip was decoded
    unlocked: false,
    paused: false,
  },

  gatehold_audio_open__deps: ["$webAudio"],
  gatehold_audio_open: function (clipCount) {
    var Context = globalThis.AudioContext || globalThis.webkitAudioContext;
    if (!Context) return;
    var a = webAudio;
    a.context = new Context();
    a.buffers = new Array(clipCount).fill(null);
    a.effects = a.context.createGain();
    a.effects.connect(a.context.destination);
    a.group = a.context.createGain();
    a.group.connect(a.effects);
    a.music = a.context.createGain();
    a.music.connect(a.context.destination);
  },

  gatehold_audio_load__deps: ["$webAudio", "gatehold_audio_play_music"],
  gatehold_audio_load: function (clip, bytes, length) {
    var a = webAudio;
    if (!a.context) return;
    var copy = HEAPU8.slice(bytes, bytes + length).buffer;
    a.context.decodeAudioData(copy).then(function (buffer) {
      a.buffers[clip] = buffer;
      if (a.wantedMusic && a.wantedMusic[0] === clip) _gatehold_audio_play_music(clip, a.wantedMusic[1]);
    }, function (error) {
      console.warn("Gatehold: sound clip " + clip + " does not decode: " + error);
    });
  },

  gatehold_audio_unlock__deps: ["$webAudio"],
  gatehold_audio_unlock: function () {
    var a = webAudio;
    if (!a.context || a.unlocked) return;
    a.unlocked = true;
    if (!a.paused) a.context.resume();
  },

  gatehold_audio_unlocked__deps: ["$webAudio"],
  gatehold_audio_unlocked: function () {
    return webAudio.unlocked ? 1 : 0;
  },

  gatehold_audio_play__deps: ["$webAudio"],
  gatehold_audio_play: function (clip, gain) {
    var a = webAudio;
    if (!a.context || !a.unlocked || !a.buffers[clip]) return;
    var source = a.context.createBufferSource();
    source.buffer = a.buffers[clip];
    var volume = a.context.createGain();
    volume.gain.value = gain;
    source.connect(volume);
    volume.connect(a.group);
    source.start();
  },

  gatehold_audio_set_paused__deps: ["$webAudio"],
  gatehold_audio_set_paused: function (paused) {
    var a = webAudio;
    a.paused = !!paused;
    if (!a.context || !a.unlocked) return;
    if (a.paused) a.context.suspend();
    else a.context.resume();
  },

  gatehold_audio_set_volumes__deps: ["$webAudio"],
  gatehold_audio_set_volumes: function (effects, music) {
    var a = webAudio;
    if (!a.context) return;
    a.effects.gain.value = effects;
    a.music.gain.value = music;
  },

  gatehold_audio_hold__deps: ["$webAudio"],
  gatehold_audio_hold: function (held) {
    var a = webAudio;
    if (!a.context) return;
    if (held) {
      a.held = a.group;
      a.held.gain.value = 0;
      a.group = a.context.createGain();
      a.group.connect(a.effects);
    } else if (a.held) {
      a.held.gain.value = 1;
      a.held = null;
    }
  },

  gatehold_audio_play_music__deps: ["$webAudio", "gatehold_audio_stop_music"],
  gatehold_audio_play_music: function (clip, loop) {
    var a = webAudio;
    if (!a.context) return;
    _gatehold_audio_stop_music();
    if (!a.buffers[clip]) {
      a.wantedMusic = [clip, !!loop];
      return;
    }
    a.wantedMusic = null;
    a.track = a.context.createBufferSource();
    a.track.buffer = a.buffers[clip];
    a.track.loop = !!loop;
    a.track.connect(a.music);
    var track = a.track;
    track.onended = function () { if (a.track === track) a.track = null; };
    a.track.start();
  },

  gatehold_audio_stop_music__deps: ["$webAudio"],
  gatehold_audio_stop_music: function () {
    var a = webAudio;
    a.wantedMusic = null;
    if (a.track) a.track.stop();
    a.track = null;
  },

  gatehold_audio_music_playing__deps: ["$webAudio"],
  gatehold_audio_music_playing: function () {
    return webAudio.track || webAudio.wantedMusic ? 1 : 0;
  },
});
