// The one game that a fuzzer feeds all its inputs to.
#pragma once

#include "Classes/utils/StoreKeys.h"
#include "engine/core/Log.h"
#include "tests/fuzz/Readers.h"

struct Session {
    static Session& get() {
        static Session session;
        return session;
    }

    Session() {
        engine::setLogging(false);
        for (const key::Flag& guide :
             {key::levelChestGuideShown, key::starChestGuideShown, key::petIntroShown,
              key::hardIntroShown, key::rankIntroShown}) {
            guide.set(true);
        }
        key::firstRun.set(false);
        game.launch();
    }

    // The host would otherwise remember every call of the whole run.
    drive::Driver& next() {
        game.host().forgetCalls();
        return game;
    }

    drive::TemporaryFolder overlay;
    drive::Driver game{{.overlay = overlay.path()}};
};
