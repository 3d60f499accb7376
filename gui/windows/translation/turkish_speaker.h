// The desktop program's Turkish speaker (CreateTurkishSpeaker) with its
// outside world made explicit: the frame whose store holds the syllable
// index, the sound web site, the network check and the audio device check.
#pragma once

#include <QUrl>

#include <functional>
#include <memory>

#include "gui/windows/translation/translation_common.h"

namespace zelmor::gui {

struct TurkishSpeakerSetup {
    /// The frame whose store's SyllableList is the syllable index: the
    /// once-per-run update mark and a reloaded index stay there for every
    /// later speaker. Without a frame the speaker keeps an index of its own,
    /// loaded from ProgramDir + "trwav/abcdhece.txt".
    TFrameForm* frame = nullptr;
    /// The sound web site; empty means the setting for the program folder
    /// (SoundSiteUrl).
    QUrl site;
    /// Whether the machine is online; empty means platform::MachineOnline.
    std::function<bool()> online;
    /// Whether there is a sound output; empty means Qt Multimedia's list of
    /// audio outputs is not empty.
    std::function<bool()> has_output_device;
    /// Bound on each download, so that a site that stops answering holds
    /// the speech up for seconds, not minutes.
    int download_timeout_ms = 10000;
};

/// A speaker for the program folder `switches.ProgramDir` (ending in "/").
/// Before each text it runs the index steps (the update check once per run
/// while online, the fetch of a missing index), then speaks from the
/// recordings, fetching listed files that are missing while online.
std::unique_ptr<TurkishSpeaker> CreateTurkishSpeaker(const FrameSwitches& switches,
                                                     TurkishSpeakerSetup setup);

}  // namespace zelmor::gui
