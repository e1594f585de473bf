// The outside music player over the session bus's media player interface: the player found among the bus
// names, its commands sent without waiting, and its properties asked for on each poll with the answer
// kept for the next one. Also the player service tests run on a private bus.
#include "platform/music_player.h"

#include "state_resets.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QStringList>
#include <QVariantMap>

#include <algorithm>
#include <memory>

namespace {

// Keeps one set of client state that the polls, the commands and the answers to bus calls share. A
// poll returns the report held so far and puts at most one new question: while no player is known
// it lists the bus names, and afterwards it asks the known player for its properties. The answers
// arrive later through watchers, which store the player's name or a new report, or clear the name
// so that the search starts over. Commands go to the player found by polling, so nothing can be
// sent before a poll has led to one. The test player answers the same calls from a report it is
// given and notes the commands it receives.
const QString kPlayerPrefix = QStringLiteral("org.mpris.MediaPlayer2.");
const QString kPlayerPath = QStringLiteral("/org/mpris/MediaPlayer2");
const QString kPlayerInterface = QStringLiteral("org.mpris.MediaPlayer2.Player");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kClientConnection = QStringLiteral("orvalis-music-player");
const QString kFakeConnection = QStringLiteral("orvalis-fake-music-player");
const QString kFakeService = QStringLiteral("org.mpris.MediaPlayer2.orvalistest");

struct ClientState {
    // Empty means the session bus; otherwise Bus() connects to this address under the client's own
    // connection name.
    std::string busAddress;
    // Empty while no player is known, which is what makes a poll look through the names instead of
    // asking for properties.
    QString service;
    // What the next poll returns. Besides the answers, SendMusicCommand changes its volume.
    MusicPlayerReport last;
    // The questions out (or answered and not yet let go); a finished one is freed when the next is asked,
    // never inside its own answer.
    QDBusPendingCallWatcher* names = nullptr;
    QDBusPendingCallWatcher* player = nullptr;
    // The two flags keep a second question of the same kind from going out before the first is
    // answered, however often the program polls.
    bool askingNames = false;
    bool askingPlayer = false;
    // Bumped when the player is forgotten, so that answers to older questions are dropped.
    int generation = 0;
};

ClientState& Client() {
    static ClientState state;
    return state;
}

QDBusConnection Bus() {
    const ClientState& client = Client();
    if (client.busAddress.empty()) return QDBusConnection::sessionBus();
    QDBusConnection bus(kClientConnection);
    if (!bus.isConnected())
        bus = QDBusConnection::connectToBus(QString::fromStdString(client.busAddress), kClientConnection);
    return bus;
}

std::string Utf8(const QVariant& value) {
    return value.toString().toStdString();
}

// A map inside a variant, as the bus hands it over (still marshalled) or as it was put in.
QVariantMap MapOf(const QVariant& value) {
    if (value.canConvert<QDBusArgument>()) return qdbus_cast<QVariantMap>(value.value<QDBusArgument>());
    return value.toMap();
}

// Does for lists what MapOf does for maps; a plain string comes out as a list of one.
QStringList ListOf(const QVariant& value) {
    if (value.canConvert<QDBusArgument>()) return qdbus_cast<QStringList>(value.value<QDBusArgument>());
    return value.toStringList();
}

// Missing properties fall back to the empty values of QVariant: no status gives NoAnswer, no
// volume gives 0, no metadata gives empty texts.
MusicPlayerReport ReportFrom(const QVariantMap& properties) {
    MusicPlayerReport report;
    const QString status = properties.value(QStringLiteral("PlaybackStatus")).toString();
    if (status.compare(QStringLiteral("Playing"), Qt::CaseInsensitive) == 0)
        report.state = MusicPlayerState::Playing;
    else if (status.compare(QStringLiteral("Paused"), Qt::CaseInsensitive) == 0)
        report.state = MusicPlayerState::Paused;
    else if (status.compare(QStringLiteral("Stopped"), Qt::CaseInsensitive) == 0)
        report.state = MusicPlayerState::Stopped;
    else
        report.state = MusicPlayerState::NoAnswer;
    report.volume = std::clamp(properties.value(QStringLiteral("Volume")).toDouble(), 0.0, 1.0);
    // The bus counts the position in microseconds: 2500000 becomes 2.5 seconds.
    report.positionSeconds = double(properties.value(QStringLiteral("Position")).toLongLong()) / 1e6;
    const QVariantMap metadata = MapOf(properties.value(QStringLiteral("Metadata")));
    const QVariant id = metadata.value(QStringLiteral("mpris:trackid"));
    // The track id may come as an object path or as a string; a path is unwrapped to its text so
    // that both end up as the same kind of id.
    report.trackId =
        id.canConvert<QDBusObjectPath>() ? id.value<QDBusObjectPath>().path().toStdString() : Utf8(id);
    report.title = Utf8(metadata.value(QStringLiteral("xesam:title")));
    // Several artists become one line: "A" and "B" give "A, B".
    report.artist =
        ListOf(metadata.value(QStringLiteral("xesam:artist"))).join(QStringLiteral(", ")).toStdString();
    report.album = Utf8(metadata.value(QStringLiteral("xesam:album")));
    const QVariant lyrics = metadata.value(QStringLiteral("xesam:asText"));
    // Tells a track with an empty lyrics entry from one with no entry at all, which the text alone
    // could not.
    report.hasLyrics = lyrics.isValid();
    report.lyrics = Utf8(lyrics);
    return report;
}

void AskForPlayer(QDBusConnection bus) {
    ClientState& client = Client();
    client.askingNames = true;
    const QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("ListNames"));
    // PollMusicPlayer calls this only with askingNames clear, so the watcher freed here has no
    // answer still to come.
    delete client.names;
    client.names = new QDBusPendingCallWatcher(bus.asyncCall(call));
    // Captured by value, so the handler compares the count at the time of asking with the count
    // when the answer comes.
    const int generation = client.generation;
    QObject::connect(client.names, &QDBusPendingCallWatcher::finished,
                     [generation](QDBusPendingCallWatcher* w) {
                         ClientState& state = Client();
                         const QDBusPendingReply<QStringList> reply = *w;
                         // This test comes before any state is touched: after a forget,
                         // askingNames may already belong to a newer question and must not be
                         // cleared by an old answer.
                         if (generation != state.generation) return;
                         state.askingNames = false;
                         // The last report stays as it is, and since the service is still empty
                         // the next poll asks for the names again.
                         if (reply.isError()) return;
                         QStringList names = reply.value();
                         // The bus promises no order, so sorting makes the choice among several
                         // players the same each time: the first name alphabetically wins.
                         names.sort();
                         for (const QString& name : names)
                             if (name.startsWith(kPlayerPrefix)) {
                                 state.service = name;
                                 // A player is there but has told nothing yet; the next poll asks
                                 // it for its properties.
                                 state.last.state = MusicPlayerState::NoAnswer;
                                 return;
                             }
                         // No name carried the prefix, so whatever was known of an earlier player
                         // is dropped.
                         state.last = MusicPlayerReport{};
                     });
}

void AskPlayer(QDBusConnection bus) {
    ClientState& client = Client();
    client.askingPlayer = true;
    QDBusMessage call =
        QDBusMessage::createMethodCall(client.service, kPlayerPath, kProperties, QStringLiteral("GetAll"));
    call << kPlayerInterface;
    delete client.player;
    client.player = new QDBusPendingCallWatcher(bus.asyncCall(call));
    const int generation = client.generation;
    QObject::connect(client.player, &QDBusPendingCallWatcher::finished,
                     [generation](QDBusPendingCallWatcher* w) {
                         ClientState& state = Client();
                         const QDBusPendingReply<QVariantMap> reply = *w;
                         if (generation != state.generation) return;
                         state.askingPlayer = false;
                         // Any error clears the service, so the next poll goes back to the names.
                         // A player that is gone leaves an empty report, while one that failed to
                         // answer is reported as NoAnswer.
                         if (reply.isError()) {
                             // The player went away: look for one again on the next poll.
                             const bool gone = reply.error().type() == QDBusError::ServiceUnknown;
                             state.service.clear();
                             state.last = MusicPlayerReport{};
                             if (!gone) state.last.state = MusicPlayerState::NoAnswer;
                             return;
                         }
                         state.last = ReportFrom(reply.value());
                     });
}

// ---- The fake player service ----

class FakePlayer : public QDBusVirtualObject {
  public:
    // The source of each GetAll answer. A Set of the volume changes it too, so a later GetAll
    // gives the new volume back.
    MusicPlayerReport report;
    // The commands in order of arrival, separated by spaces, such as "Play Next Volume=0.5".
    std::string commands;

    QString introspect(const QString&) const override { return {}; }

    // Returning true means a reply has been sent; false leaves the message to the toolkit. Any
    // member of the player interface is noted and answered, whether or not a real player would
    // know it.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        const QString member = message.member();
        if (message.interface() == kPlayerInterface) {
            Note(member.toStdString());
            connection.send(message.createReply());
            return true;
        }
        if (message.interface() != kProperties) return false;
        if (member == QStringLiteral("GetAll")) {
            connection.send(message.createReply(QVariant::fromValue(Properties())));
            return true;
        }
        if (member == QStringLiteral("Set") && message.arguments().size() == 3 &&
            message.arguments()[1].toString() == QStringLiteral("Volume")) {
            report.volume = message.arguments()[2].value<QDBusVariant>().variant().toDouble();
            Note("Volume=" + QString::number(report.volume).toStdString());
            connection.send(message.createReply());
            return true;
        }
        // An error is a reply as well, hence the true below.
        connection.send(message.createErrorReply(QDBusError::UnknownMethod, member));
        return true;
    }

  private:
    void Note(const std::string& command) {
        if (!commands.empty()) commands += ' ';
        commands += command;
    }

    QVariantMap Properties() const {
        // Indexed by the value of MusicPlayerState, so it must follow that enum's order. The blank
        // entries are read back by ReportFrom as NoAnswer.
        static const char* const kStates[] = {"", "", "Playing", "Paused", "Stopped"};
        QVariantMap metadata;
        metadata[QStringLiteral("mpris:trackid")] =
            QVariant::fromValue(QDBusObjectPath(QString::fromStdString(report.trackId)));
        metadata[QStringLiteral("xesam:title")] = QString::fromStdString(report.title);
        metadata[QStringLiteral("xesam:artist")] = QStringList{QString::fromStdString(report.artist)};
        metadata[QStringLiteral("xesam:album")] = QString::fromStdString(report.album);
        if (report.hasLyrics)
            metadata[QStringLiteral("xesam:asText")] = QString::fromStdString(report.lyrics);
        QVariantMap properties;
        properties[QStringLiteral("PlaybackStatus")] = QString::fromLatin1(kStates[int(report.state)]);
        properties[QStringLiteral("Volume")] = report.volume;
        // Back to microseconds, the reverse of ReportFrom: 1.5 seconds becomes 1500000.
        properties[QStringLiteral("Position")] = qlonglong(report.positionSeconds * 1e6);
        properties[QStringLiteral("Metadata")] = metadata;
        return properties;
    }
};

// Owns the test player; null while none is running, which the functions below test for.
std::unique_ptr<FakePlayer>& Fake() {
    static std::unique_ptr<FakePlayer> fake;
    return fake;
}

} // namespace

// False means that no player is known or the bus is not connected. True means only that the call
// was sent, since its reply is not looked at.
bool SendMusicCommand(MusicCommand command) {
    ClientState& client = Client();
    if (client.service.isEmpty()) return false;
    QDBusConnection bus = Bus();
    if (!bus.isConnected()) return false;
    if (command == MusicCommand::VolumeUp || command == MusicCommand::VolumeDown) {
        const double step = command == MusicCommand::VolumeUp ? kMusicVolumeStep : -kMusicVolumeStep;
        // The kept volume moves at once, so several presses between two answers add up instead of
        // each starting from the same old value. The next report from the player replaces it.
        client.last.volume = std::clamp(client.last.volume + step, 0.0, 1.0);
        QDBusMessage call =
            QDBusMessage::createMethodCall(client.service, kPlayerPath, kProperties, QStringLiteral("Set"));
        call << kPlayerInterface << QStringLiteral("Volume")
             << QVariant::fromValue(QDBusVariant(client.last.volume));
        bus.asyncCall(call);
        return true;
    }
    // Indexed by the value of MusicCommand, so the two must change together. The volume commands
    // have returned above and do not reach this table.
    static const char* const kMembers[] = {"Next", "Previous", "", "", "Play", "Pause"};
    bus.asyncCall(QDBusMessage::createMethodCall(client.service, kPlayerPath, kPlayerInterface,
                                                 QString::fromLatin1(kMembers[int(command)])));
    return true;
}

// With each answer arriving between polls, the first poll asks for the names, the second for the
// properties, and the third returns the first full report.
MusicPlayerReport PollMusicPlayer() {
    ClientState& client = Client();
    QDBusConnection bus = Bus();
    if (!bus.isConnected()) {
        client.last = MusicPlayerReport{};
        return client.last;
    }
    if (client.service.isEmpty()) {
        if (!client.askingNames) AskForPlayer(bus);
    } else if (!client.askingPlayer) {
        AskPlayer(bus);
    }
    // The answer to a question just sent is not in here yet; it is handled once the event loop
    // runs.
    return client.last;
}

// Puts the client back to where it knows no player and awaits no answer, so the next poll starts
// with the names.
void ForgetMusicPlayer() {
    ClientState& client = Client();
    client.service.clear();
    client.last = MusicPlayerReport{};
    client.askingNames = client.askingPlayer = false;
    ++client.generation;
    delete client.names;
    delete client.player;
    // The next question deletes the old watcher before making its own, so the pointers must not be
    // left dangling.
    client.names = client.player = nullptr;
}

void UseMusicPlayerBus(const std::string& address) {
    ForgetMusicPlayer();
    // Bus() keeps using the connection under this name while it is connected, whatever the
    // address, so the old one must go before a new address can take effect.
    if (!Client().busAddress.empty()) QDBusConnection::disconnectFromBus(kClientConnection);
    Client().busAddress = address;
}

bool StartFakeMusicPlayerService(const std::string& address, const MusicPlayerReport& report) {
    StopFakeMusicPlayerService();
    QDBusConnection bus = QDBusConnection::connectToBus(QString::fromStdString(address), kFakeConnection);
    if (!bus.isConnected()) return false;
    Fake() = std::make_unique<FakePlayer>();
    Fake()->report = report;
    // The object is registered before the name, so a client that sees the name finds the object
    // already answering. The connection holds a plain pointer to it, while Fake() keeps the
    // ownership.
    if (!bus.registerVirtualObject(kPlayerPath, Fake().get()) || !bus.registerService(kFakeService)) {
        StopFakeMusicPlayerService();
        return false;
    }
    return true;
}

void SetFakeMusicPlayerReport(const MusicPlayerReport& report) {
    if (Fake()) Fake()->report = report;
}

// Hands over the commands and empties the list, so each call gives those that came since the one
// before.
std::string TakeFakeMusicPlayerCommands() {
    if (!Fake()) return {};
    return std::exchange(Fake()->commands, std::string());
}

void StopFakeMusicPlayerService() {
    if (!Fake()) return;
    {
        // The inner block lets go of this handle before the connection is closed by name below.
        // The object is unregistered first and freed last, so the bus does not call into a deleted
        // player.
        QDBusConnection bus(kFakeConnection);
        if (bus.isConnected()) {
            bus.unregisterService(kFakeService);
            bus.unregisterObject(kPlayerPath);
        }
    }
    QDBusConnection::disconnectFromBus(kFakeConnection);
    Fake().reset();
}

void ResetMusicPlayer() {
    StopFakeMusicPlayerService();
    // The empty address forgets the player and returns the client to the session bus.
    UseMusicPlayerBus({});
}
