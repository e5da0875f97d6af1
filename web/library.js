// What the program asks of the page, run on the page's main thread (where the page's objects
// and the browser's local storage live) for the program's threads: the screen type the page
// chose, the end of the program, and the registry's text in local storage.
mergeInto(LibraryManager.library, {
    stonewit_page_screen_type__proxy: 'sync',
    stonewit_page_screen_type: function () {
        return stonewitPage.screenType();
    },

    stonewit_page_ended__proxy: 'async',
    stonewit_page_ended: function () {
        stonewitPage.ended();
    },

    // The stored text as a string the caller frees, or 0 when none is stored or a storage
    // that refuses access (a private window, a blocked origin) holds nothing.
    stonewit_registry_load__proxy: 'sync',
    stonewit_registry_load: function () {
        try {
            var text = window.localStorage.getItem('stonewit-registry');
            return text === null ? 0 : allocateUTF8(text);
        } catch (e) {
            return 0;
        }
    },

    // setItem replaces the item whole, or throws and leaves the old one.
    stonewit_registry_store__proxy: 'sync',
    stonewit_registry_store: function (text) {
        try {
            window.localStorage.setItem('stonewit-registry', UTF8ToString(text));
            return 1;
        } catch (e) {
            return 0;
        }
    },
});
