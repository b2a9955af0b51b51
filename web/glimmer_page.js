// What the game asks of the page around it: links in a new tab, the alert box, and writing the
// settings store through to the browser's storage.
mergeInto(LibraryManager.library, {
    $GlimmerTabs: {pending: null, at: 0, armed: false},

    // Browsers open a tab only while the visitor's last touch, click or key is fresh, and a touch
    // counts only once the finger lifts. The game opens its links as the finger touches down, so such
    // a link waits for that lift (for at most ten seconds) and opens then.
    glimmer_page_open_tab__deps: ['$GlimmerTabs'],
    glimmer_page_open_tab: function (url) {
        var T = GlimmerTabs;
        var open = function (u) {
            // With noopener the browser gives no handle back even when the tab opened.
            window.open(u, '_blank', 'noopener,noreferrer');
        };
        var link = UTF8ToString(url);
        var activation = navigator.userActivation;
        if (!activation || activation.isActive) {
            open(link);
            return;
        }
        T.pending = link;
        T.at = performance.now();
        if (!T.armed) {
            T.armed = true;
            ['pointerup', 'touchend', 'mouseup', 'keyup'].forEach(function (kind) {
                document.addEventListener(kind, function () {
                    if (T.pending && performance.now() - T.at < 10000) open(T.pending);
                    T.pending = null;
                }, true);
            });
        }
    },

    $GlimmerNotice: function (title, message) {
        document.getElementById('alert-title').textContent = title;
        document.getElementById('alert-message').textContent = message;
        document.getElementById('alert').hidden = false;
    },

    glimmer_page_alert__deps: ['$GlimmerNotice'],
    glimmer_page_alert: function (title, message) {
        GlimmerNotice(UTF8ToString(title), UTF8ToString(message));
    },

    // The game ended itself (the back key on the home screen closes the app on a phone): the page
    // cannot close its tab, so it says so and offers the game again.
    glimmer_page_closed: function () {
        document.getElementById('alert-title').textContent = 'Glimmer Home';
        document.getElementById('alert-message').textContent = 'The game has closed. Touch OK to play again.';
        document.getElementById('alert-ok').onclick = function () { location.reload(); };
        document.getElementById('alert').hidden = false;
    },

    $GlimmerStore: {busy: false, again: false, warned: false},

    // The store's folder is the browser's IndexedDB, read in before the game starts (then `ready`).
    // `window.glimmerStoreSaved()` tells whether every flush so far has reached the browser's storage:
    // a write to IndexedDB takes its time, and a reload before it ends would lose it.
    glimmer_page_mount_store__deps: ['$GlimmerNotice', '$GlimmerStore', '$IDBFS'],
    glimmer_page_mount_store: function (folder, ready) {
        window.glimmerStoreSaved = function () {
            return !GlimmerStore.busy && !GlimmerStore.again;
        };
        var path = UTF8ToString(folder);
        FS.mkdir(path);
        FS.mount(IDBFS, {}, path);
        FS.syncfs(true, function (err) {
            if (err) {
                console.warn('progress could not be read from the browser: ' + err);
                GlimmerNotice('Glimmer Home', 'This browser did not give back the saved progress, so the game ' +
                              'starts from the beginning.');
            }
            {{{ makeDynCall('v', 'ready') }}}();
        });
    },

    // Writes the store's folder through to IndexedDB; a flush during a write is written after it.
    glimmer_page_sync_store__deps: ['$GlimmerStore', '$GlimmerNotice'],
    glimmer_page_sync_store: function () {
        var S = GlimmerStore;
        if (S.busy) {
            S.again = true;
            return;
        }
        S.busy = true;
        FS.syncfs(false, function (err) {
            S.busy = false;
            if (err) {
                console.error('progress could not be kept in the browser: ' + err);
                if (!S.warned) {
                    S.warned = true;
                    GlimmerNotice('Glimmer Home', 'This browser does not let the game keep its progress ' +
                                  '(its storage is full or switched off). The game goes on; a reload starts again.');
                }
            }
            if (S.again) {
                S.again = false;
                _glimmer_page_sync_store();
            }
        });
    },
});
