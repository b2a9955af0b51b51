// The game's sounds through Web Audio: the browser decodes the MP3 files from the packed resources,
// effects and music play through their own volume. A page may sound only after a touch, so the audio
// context is resumed at the first touch, click or key; effects asked for before it are dropped, music
// waits for it.
mergeInto(LibraryManager.library, {
    $GlimmerAudio: {
        ctx: null,
        effectsGain: null,
        musicGain: null,
        decoded: {},
        effects: {},
        music: null,

        decode: function (path) {
            var A = GlimmerAudio;
            if (!A.decoded[path]) {
                var bytes;
                try {
                    bytes = FS.readFile(path);
                } catch (e) {
                    console.warn('sound ' + path + ': cannot be read');
                    return Promise.reject(e);
                }
                A.decoded[path] = A.ctx.decodeAudioData(bytes.slice().buffer).catch(function (e) {
                    console.warn('sound ' + path + ': damaged, not played');
                    throw e;
                });
            }
            return A.decoded[path];
        },

        // A sound that may be paused and resumed where it was: a Web Audio source plays only once.
        start: function (s, offset) {
            var A = GlimmerAudio;
            var src = A.ctx.createBufferSource();
            src.buffer = s.buffer;
            src.loop = s.loop;
            src.playbackRate.value = s.pitch;
            var node = src;
            if (s.gain !== 1) {
                var g = A.ctx.createGain();
                g.gain.value = s.gain;
                node.connect(g);
                node = g;
            }
            if (s.pan !== 0 && A.ctx.createStereoPanner) {
                var p = A.ctx.createStereoPanner();
                p.pan.value = s.pan;
                node.connect(p);
                node = p;
            }
            node.connect(s.out);
            src.onended = function () {
                if (s.source === src && !s.loop) s.source = null, s.done = true;
            };
            s.source = src;
            s.startedAt = A.ctx.currentTime - offset / s.pitch;
            src.start(0, offset % s.buffer.duration);
        },

        play: function (s) {
            GlimmerAudio.decode(s.path).then(function (buffer) {
                s.buffer = buffer;
                if (!s.done && !s.paused) GlimmerAudio.start(s, 0);
            }, function () {});
        },

        pause: function (s) {
            if (!s || s.paused || s.done) return;
            s.paused = true;
            if (!s.source) return;
            s.offset = (GlimmerAudio.ctx.currentTime - s.startedAt) * s.pitch;
            var src = s.source;
            s.source = null;
            src.stop();
        },

        resume: function (s) {
            if (!s || !s.paused || s.done) return;
            s.paused = false;
            if (s.buffer) GlimmerAudio.start(s, s.offset || 0);
        },

        stop: function (s) {
            if (!s) return;
            s.done = true;
            if (s.source) {
                var src = s.source;
                s.source = null;
                src.stop();
            }
        },

        sound: function (path, loop, pitch, pan, gain, out) {
            return {path: path, loop: !!loop, pitch: pitch > 0 ? pitch : 1, pan: Math.max(-1, Math.min(1, pan)),
                    gain: Math.max(0, Math.min(1, gain)), out: out, source: null, buffer: null,
                    paused: false, done: false, offset: 0, startedAt: 0};
        },
    },

    glimmer_audio_start__deps: ['$GlimmerAudio'],
    glimmer_audio_start: function () {
        var A = GlimmerAudio;
        var Context = window.AudioContext || window.webkitAudioContext;
        if (!Context) {
            console.warn('this browser has no Web Audio: the game is silent');
            return;
        }
        A.ctx = new Context();
        A.effectsGain = A.ctx.createGain();
        A.musicGain = A.ctx.createGain();
        A.effectsGain.connect(A.ctx.destination);
        A.musicGain.connect(A.ctx.destination);
        var kinds = ['touchstart', 'touchend', 'mousedown', 'keydown'];
        var unlock = function () {
            A.ctx.resume().then(function () {
                if (A.ctx.state !== 'running') return;
                kinds.forEach(function (k) { document.removeEventListener(k, unlock, true); });
            });
        };
        kinds.forEach(function (k) { document.addEventListener(k, unlock, true); });
    },

    glimmer_audio_effect__deps: ['$GlimmerAudio'],
    glimmer_audio_effect: function (id, path, loop, pitch, pan, gain) {
        var A = GlimmerAudio;
        if (!A.ctx || (A.ctx.state !== 'running' && !loop)) return;
        for (var k in A.effects) if (A.effects[k].done) delete A.effects[k];
        var s = A.sound(UTF8ToString(path), loop, pitch, pan, gain, A.effectsGain);
        A.effects[id] = s;
        A.play(s);
    },

    glimmer_audio_stop_effect__deps: ['$GlimmerAudio'],
    glimmer_audio_stop_effect: function (id) {
        GlimmerAudio.stop(GlimmerAudio.effects[id]);
        delete GlimmerAudio.effects[id];
    },

    glimmer_audio_pause_effects__deps: ['$GlimmerAudio'],
    glimmer_audio_pause_effects: function () {
        for (var k in GlimmerAudio.effects) GlimmerAudio.pause(GlimmerAudio.effects[k]);
    },

    glimmer_audio_resume_effects__deps: ['$GlimmerAudio'],
    glimmer_audio_resume_effects: function () {
        for (var k in GlimmerAudio.effects) GlimmerAudio.resume(GlimmerAudio.effects[k]);
    },

    glimmer_audio_stop_effects__deps: ['$GlimmerAudio'],
    glimmer_audio_stop_effects: function () {
        for (var k in GlimmerAudio.effects) GlimmerAudio.stop(GlimmerAudio.effects[k]);
        GlimmerAudio.effects = {};
    },

    glimmer_audio_music__deps: ['$GlimmerAudio'],
    glimmer_audio_music: function (path, loop) {
        var A = GlimmerAudio;
        if (!A.ctx) return;
        A.stop(A.music);
        A.music = A.sound(UTF8ToString(path), loop, 1, 0, 1, A.musicGain);
        A.play(A.music);
    },

    glimmer_audio_stop_music__deps: ['$GlimmerAudio'],
    glimmer_audio_stop_music: function () {
        GlimmerAudio.stop(GlimmerAudio.music);
        GlimmerAudio.music = null;
    },

    glimmer_audio_pause_music__deps: ['$GlimmerAudio'],
    glimmer_audio_pause_music: function () {
        GlimmerAudio.pause(GlimmerAudio.music);
    },

    glimmer_audio_resume_music__deps: ['$GlimmerAudio'],
    glimmer_audio_resume_music: function () {
        GlimmerAudio.resume(GlimmerAudio.music);
    },

    glimmer_audio_volumes__deps: ['$GlimmerAudio'],
    glimmer_audio_volumes: function (effects, music) {
        var A = GlimmerAudio;
        if (!A.ctx) return;
        A.effectsGain.gain.value = effects;
        A.musicGain.gain.value = music;
    },
});
