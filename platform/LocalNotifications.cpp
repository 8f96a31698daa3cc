/*
 * Keeps notification channels and the scheduled and displayed lists in memory, mirrored in one
 * JSON file. The constructor loads the file, and every change afterwards rewrites it whole, while
 * calls that change nothing skip the write. A notification enters through Schedule, which needs
 * its channel registered beforehand, and Poll moves it to the displayed list once it is due.
 * Damaged content is dropped with a log line, entry by entry where possible, so loading goes on
 * with what is left.
 */
#include "platform/LocalNotifications.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>
#include <type_traits>

#include "engine/Log.h"
#include "platform/AtomicFile.h"
#include "platform/DataFile.h"

// The program's own environment, handed on to the spawned notifier so that it can find the session
// bus.
extern char** environ;

namespace plat {

namespace {

using Json = nlohmann::ordered_json;

Json ToJson(const LocalNotification& n) {
    return {{"id", n.id},
            {"channel", n.channel},
            {"title", n.title},
            {"text", n.text},
            {"smallIcon", n.smallIcon},
            {"largeIcon", n.largeIcon},
            {"fireAt", FormatIsoLocal(n.fireAt)}};
}

// Id, channel, title, text and fire time are required. On false, `n` may be partly filled, so the
// caller must discard it.
bool FromJson(const Json& json, LocalNotification& n) {
    if (!json.is_object()) return false;
    auto text = [&](const char* key, std::string& out) {
        auto it = json.find(key);
        if (it == json.end() || !it->is_string()) return false;
        out = it->get<std::string>();
        return true;
    };
    std::string fireAt;
    auto id = json.find("id");
    if (id == json.end() || !id->is_number_integer() || !text("channel", n.channel) ||
        !text("title", n.title) || !text("text", n.text) || !text("fireAt", fireAt))
        return false;
    // The results are ignored on purpose: a missing or mistyped icon leaves the name empty and the
    // entry stays valid.
    text("smallIcon", n.smallIcon);
    text("largeIcon", n.largeIcon);
    auto when = ParseIsoLocal(fireAt);
    if (!when) return false;
    n.fireAt = *when;
    // The upper bound leaves room for Load to compute id + 1 without overflowing an int.
    n.id = static_cast<int>(std::clamp<int64_t>(id->get<int64_t>(), 0, 1 << 30));
    return true;
}

// A missing key or a value that is not an array reads as an empty list; one bad entry does not
// cost the others.
std::vector<LocalNotification> ReadList(const Json& document, const char* key) {
    std::vector<LocalNotification> list;
    auto it = document.find(key);
    if (it == document.end() || !it->is_array()) return list;
    for (const Json& entry : *it) {
        LocalNotification n;
        if (FromJson(entry, n))
            list.push_back(std::move(n));
        else
            eng::LogWarning("Notifications: a damaged entry was dropped");
    }
    return list;
}

// A channel needs its id; a name, description or importance of the wrong type is logged
// and keeps its default, as the game registers its channels again at start anyway.
std::optional<NotificationChannel> ReadChannel(const Json& entry) {
    // find is called on objects only; for anything else the end iterator is a placeholder, and the
    // next line rejects the entry before looking at it.
    auto id = entry.is_object() ? entry.find("id") : entry.end();
    if (!entry.is_object() || id == entry.end() || !id->is_string()) return std::nullopt;
    NotificationChannel channel;
    channel.id = id->get<std::string>();
    // The target's type picks the conversion and `isType` guards it, so get is not asked for a
    // type the value does not have. An absent key is silent; a wrong type is logged.
    auto field = [&](const char* key, auto& out, bool (Json::*isType)() const noexcept) {
        auto it = entry.find(key);
        if (it == entry.end()) return;
        if (!((*it).*isType)()) {
            eng::LogWarning("Notifications: channel \"" + channel.id + "\" has a " + key +
                            " that is " + it->type_name() + "; using the default");
            return;
        }
        out = it->template get<std::decay_t<decltype(out)>>();
    };
    field("name", channel.name, &Json::is_string);
    field("description", channel.description, &Json::is_string);
    // Read at 64 bits and clamped before narrowing: 5000000000 becomes 1000 instead of wrapping to
    // an unrelated int.
    int64_t importance = channel.importance;
    field("importance", importance, &Json::is_number_integer);
    channel.importance = static_cast<int>(std::clamp<int64_t>(importance, -1000, 1000));
    return channel;
}

std::vector<NotificationChannel> ReadChannels(const Json& document) {
    std::vector<NotificationChannel> channels;
    auto it = document.find("channels");
    if (it == document.end() || !it->is_array()) return channels;
    for (const Json& entry : *it) {
        if (auto channel = ReadChannel(entry))
            channels.push_back(std::move(*channel));
        else
            eng::LogWarning("Notifications: a channel without an id was dropped");
    }
    return channels;
}

}  // namespace

LocalNotifications::LocalNotifications(std::filesystem::path folder) : file_(folder / kFileName) {
    Load();
}

void LocalNotifications::Load() {
    const DataFileRead read = ReadDataFile(file_);
    // A missing file is the normal first start, so it is not logged. Other failures are, and the
    // store then stays empty.
    if (read.status == DataFileStatus::Missing) return;
    if (read.status != DataFileStatus::Read) {
        eng::LogWarning("Notifications: cannot read " + read.error + "; the store starts empty");
        return;
    }
    Json document;
    try {
        document = Json::parse(read.bytes);
    } catch (const nlohmann::json::exception& e) {
        eng::LogWarning(std::string("Notifications: the store is damaged and starts empty: ") +
                        e.what());
        return;
    }
    if (!document.is_object()) {
        eng::LogWarning("Notifications: the store is not a JSON object and starts empty");
        return;
    }
    scheduled_ = ReadList(document, "scheduled");
    displayed_ = ReadList(document, "displayed");
    channels_ = ReadChannels(document);
    // New ids must exceed those in both lists: with 4 scheduled and 7 displayed, the next one is
    // 8. An empty store keeps the initial 1.
    for (const auto& n : scheduled_) nextId_ = std::max(nextId_, n.id + 1);
    for (const auto& n : displayed_) nextId_ = std::max(nextId_, n.id + 1);
}

void LocalNotifications::Store() const {
    Json document = Json::object();
    document["channels"] = Json::array();
    for (const auto& c : channels_)
        document["channels"].push_back({{"id", c.id},
                                        {"name", c.name},
                                        {"description", c.description},
                                        {"importance", c.importance}});
    document["scheduled"] = Json::array();
    for (const auto& n : scheduled_) document["scheduled"].push_back(ToJson(n));
    document["displayed"] = Json::array();
    for (const auto& n : displayed_) document["displayed"].push_back(ToJson(n));
    std::string error;
    // With the replace handler, dump turns invalid UTF-8 into replacement characters; by default
    // it would throw. A failed write is logged and the lists in memory stay as they are, so the
    // next successful Store includes the change.
    if (!WriteFileAtomic(
            file_, document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace), &error))
        eng::LogWarning("Notifications: could not store the schedule: " + error);
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    auto same = [&](const NotificationChannel& c) { return c.id == channel.id; };
    // Registering an id again replaces the old entry, so ids stay unique; the channel moves to the
    // end of the list.
    std::erase_if(channels_, same);
    channels_.push_back(channel);
    Store();
}

bool LocalNotifications::Schedule(LocalNotification notification) {
    bool known = std::any_of(channels_.begin(), channels_.end(), [&](const NotificationChannel& c) {
        return c.id == notification.channel;
    });
    if (!known) {
        eng::LogWarning("Notifications: unknown channel " + notification.channel);
        return false;
    }
    // The store assigns the id, overwriting whatever the caller put there.
    notification.id = nextId_++;
    scheduled_.push_back(std::move(notification));
    Store();
    return true;
}

void LocalNotifications::CancelDisplayed() {
    // An empty list means the file would not change, so the write is skipped.
    if (displayed_.empty()) return;
    displayed_.clear();
    Store();
}

void LocalNotifications::CancelAll() {
    if (displayed_.empty() && scheduled_.empty()) return;
    displayed_.clear();
    scheduled_.clear();
    Store();
}

// A fire time equal to `now` counts as due. The same test with the same fixed time selects what is
// shown and what is erased, so nothing can be shown without being removed from the schedule.
void LocalNotifications::Poll(const LocalDateTime& now) {
    double at = now.SecondsSince2000();
    auto due = [at](const LocalNotification& n) { return n.fireAt.SecondsSince2000() <= at; };
    // Without this return, each poll would rewrite the file even when nothing is due.
    if (std::none_of(scheduled_.begin(), scheduled_.end(), due)) return;
    for (const auto& n : scheduled_)
        if (due(n)) {
            displayed_.push_back(n);
            ShowOnDesktop(n);
        }
    std::erase_if(scheduled_, due);
    Store();
}

void LocalNotifications::ShowOnDesktop(const LocalNotification& notification) const {
    // Without a session bus the desktop step is skipped; the notification is already in the
    // displayed list by then.
    if (!std::getenv("DBUS_SESSION_BUS_ADDRESS")) return;
    // An argument vector, never a shell: the texts cannot become commands.
    std::string title = notification.title, text = notification.text;
    // argv takes pointers to writable characters, so the program name and both texts are local
    // copies that live until the call returns.
    char program[] = "notify-send";
    char* argv[] = {program, title.data(), text.data(), nullptr};
    pid_t pid = 0;
    // Looks the program up in PATH. A failed start is ignored, as the desktop display is optional.
    if (posix_spawnp(&pid, program, nullptr, nullptr, argv, environ) != 0) return;
    int status = 0;
    // Collects the finished child so that it does not remain as a zombie process. This waits until
    // the program exits; its exit status is not used.
    waitpid(pid, &status, 0);
}

}  // namespace plat
