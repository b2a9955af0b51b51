// What the game asks of the page around it: links in a new tab, the alert box, and writing the
// settings store through to the browser's storage.
mergeInto(LibraryManager.library, {
    glimmer_page_open_tab: function (url) {
        // With noopener the browser gives no handle back even when the tab opened: only a refusal counts.
        try {
            window.open(UTF8ToString(url), '_blank', 'noopener,noreferrer');
            return 1;
        } catch (e) {
            return 0;
        }
    },

    glimmer_page_alert: function (title, message) {
        var box = document.getElementById('alert');
        document.getElementById('alert-title').textContent = UTF8ToString(title);
        document.getElementById('alert-message').textContent = UTF8ToString(message);
        box.hidden = false;
    },

    // The game ended itself (the back key on the home screen closes the app on a phone): the page
    // cannot close its tab, so it says so and offers the game again.
    glimmer_page_closed: function () {
        document.getElementById('alert-title').textContent = 'Glimmer Home';
        document.getElementById('alert-message').textContent = 'The game has closed. Touch OK to play again.';
        document.getElementById('alert-ok').onclick = function () { location.reload(); };
        document.getElementById('alert').hidden = false;
    },

    $GlimmerStore: {busy: false, again: false},

    // Writes the store's folder through to IndexedDB; a flush during a write is written after it.
    glimmer_page_sync_store__deps: ['$GlimmerStore'],
    glimmer_page_sync_store: function () {
        var S = GlimmerStore;
        if (S.busy) {
            S.again = true;
            return;
        }
        S.busy = true;
        FS.syncfs(false, function (err) {
            S.busy = false;
            if (err) console.error('progress could not be kept in the browser: ' + err);
            if (S.again) {
                S.again = false;
                _glimmer_page_sync_store();
            }
        });
    },
});
