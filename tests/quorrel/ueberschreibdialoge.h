#pragma once

#include "support/doubles.h"

#include "platform/services/dialogs.h"
#include "platform/services/services.h"

#include <QFileInfo>

#include <deque>
#include <memory>
#include <vector>

// The scripted dialogs, with the save dialog asking as the real one does: a name of a file that
// exists, chosen where the program asked for the question, is taken only after Ja; after Nein the
// dialog stays open and takes the next scripted answer (another name, or cancelled).
class UeberschreibDialoge : public testing_doubles::ScriptedDialogs {
public:
    std::deque<int> ueberschreibAntworten;   // platform::mb::Yes or No
    std::vector<QString> ueberschreibFragen; // the files asked about

    // Puts itself in place of the doubles' dialogs.
    static UeberschreibDialoge *installieren(testing_doubles::Doubles &d) {
        auto dialoge = std::make_unique<UeberschreibDialoge>();
        auto *zeiger = dialoge.get();
        platform::installDialogs(std::move(dialoge));
        d.dialogs = zeiger;
        return zeiger;
    }

    std::optional<QString> saveFile(QWidget *,
                                    const platform::FileDialogRequest &anfrage) override {
        fileCalls.push_back({true, anfrage});
        for (;;) {
            if (fileAnswers.empty()) {
                ++unscripted;
                return std::nullopt;
            }
            const std::optional<QString> pfad = fileAnswers.front();
            fileAnswers.pop_front();
            if (!pfad || !(anfrage.flags & platform::ofn::OverwritePrompt) ||
                !QFileInfo(*pfad).exists())
                return pfad;
            ueberschreibFragen.push_back(*pfad);
            int antwort = platform::mb::No; // the question's default button
            if (ueberschreibAntworten.empty()) {
                ++unscripted;
            } else {
                antwort = ueberschreibAntworten.front();
                ueberschreibAntworten.pop_front();
            }
            if (antwort == platform::mb::Yes)
                return pfad;
        }
    }
};
