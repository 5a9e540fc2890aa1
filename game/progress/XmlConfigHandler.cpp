/*
 * Turns profiles and settings into XML text, stores it through CryptoModules and reads it back,
 * all within one save folder. Saving runs through ToXml, Save, MakeFileImage and WriteFileAtomic.
 * Loading runs through LoadDocument, which checks name, file, digest, XML and root element in that
 * order, and then through the store's own ReadXml. GetPathToFile does not test the name it is
 * given, so callers ask IsPlainFileName first. SaveFolder caches its path, and the lock is tied to
 * that same path.
 */
#include "game/progress/XmlConfigHandler.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <sstream>

#include "engine/core/App.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "game/progress/CryptoModules.h"

namespace game {

namespace {

std::string Serialise(const pugi::xml_document& doc) {
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

// The declaration is added by hand because pugixml's automatic one carries no encoding; when a
// document already has a declaration, save writes that one and adds no second.
pugi::xml_document NewDocument() {
    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "utf-8";
    return doc;
}

// Both SaveToFile overloads end here, so the name test stands before every write. The document is
// wrapped by MakeFileImage first, and the atomic write receives the finished bytes.
bool Save(const std::string& fileName, const std::string& document) {
    if (!XmlConfigHandler::IsPlainFileName(fileName)) {
        engine::Log::Warning("Refused to save \"" + fileName + "\": not a plain file name");
        return false;
    }
    return engine::WriteFileAtomic(XmlConfigHandler::GetPathToFile(fileName),
                                   CryptoModules::MakeFileImage(document));
}

// Replaces the result of the digest check: by now the digest may have matched, yet callers must
// still see the file as damaged.
void ReportUnreadable(const std::string& fileName, READ_PROFILE_RESULT& errortype) {
    engine::Log::Warning(fileName + ".xml: the document cannot be read");
    errortype = READ_PROFILE_RESULT::HASH_DOES_NOT_MATCH;
}

// The root element of a file's checked document when it carries the expected
// name; an empty node otherwise, with errortype saying why.
pugi::xml_node LoadDocument(pugi::xml_document& doc, const std::string& fileName, const char* rootName,
                            READ_PROFILE_RESULT& errortype) {
    // Set before the first test, so that a refused name and an absent file both leave with this
    // value.
    errortype = READ_PROFILE_RESULT::FILE_NOT_FOUND;
    if (!XmlConfigHandler::IsPlainFileName(fileName)) return {};
    std::filesystem::path path = XmlConfigHandler::GetPathToFile(fileName);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return {};
    // From here on errortype holds what the digest check left in it, unless ReportUnreadable
    // replaces it below.
    auto document = CryptoModules::LoadFileAndCheckHash(path, errortype);
    if (!document) return {};
    // Whitespace-only texts are kept when they are an element's only content,
    // so a value of one space reads back as one space.
    pugi::xml_parse_result parsed =
        doc.load_buffer(document->data(), document->size(),
                        pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_utf8);
    pugi::xml_node root = doc.document_element();
    // A document without a root element gives an empty node whose name is "", so it fails the name
    // comparison as well.
    if (!parsed || std::string_view(root.name()) != rootName) {
        ReportUnreadable(fileName, errortype);
        return {};
    }
    // The node is only a handle into doc, which is why the callers own doc and keep it alive while
    // they read from the node.
    return root;
}

}  // namespace

const std::filesystem::path& XmlConfigHandler::SaveFolder() {
    std::filesystem::path root = engine::App::dataRootPath();
    // Only a changed data root rebuilds the path; a new company or product name alone does not.
    // The reference returned is to the shared path, so its content changes with the next rebuild.
    if (_fullPath.empty() || root != root_) {
        root_ = root;
        _fullPath = root / "TessrinEntertainment" / engine::App::companyName() / engine::App::productName();
        std::error_code ec;
        std::filesystem::create_directories(_fullPath, ec);
        if (ec)
            engine::Log::Error("Cannot create the save folder " + _fullPath.string() + ": " + ec.message());
    }
    return _fullPath;
}

std::filesystem::path XmlConfigHandler::GetPathToFile(const std::string& fileName) {
    return SaveFolder() / (fileName + ".xml");
}

bool XmlConfigHandler::IsPlainFileName(const std::string& fileName) {
    // The length 3 is given because the set ends in a NUL, which a plain C string would drop from
    // the search.
    if (fileName.find_first_of(std::string("/\\\0", 3)) != std::string::npos) return false;
    // Needs at least one character that is not a dot: "a.b" passes, while "..", which would lead
    // out of the folder, and the empty name fail.
    return fileName.find_first_not_of('.') != std::string::npos;
}

void XmlConfigHandler::DeleteFile(const std::string& fileName) {
    if (!IsPlainFileName(fileName)) return;
    std::error_code ec;
    std::filesystem::remove(GetPathToFile(fileName), ec);
}

std::filesystem::path XmlConfigHandler::SetAside(const std::string& fileName) {
    if (!IsPlainFileName(fileName)) return {};
    std::filesystem::path from = GetPathToFile(fileName);
    std::error_code ec;
    if (!std::filesystem::exists(from, ec)) return {};
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    std::filesystem::path to = from;
    // The suffix goes after ".xml": "Ann.xml" becomes "Ann.xml.damaged-20300102-030405". The new
    // name no longer ends in ".xml", so StoredFileNames passes over it.
    to += std::string(".damaged-") + stamp;
    // Two damaged copies in one second keep both.
    for (int n = 2; std::filesystem::exists(to, ec); ++n) {
        to = from;
        to += std::string(".damaged-") + stamp + "-" + std::to_string(n);
    }
    std::filesystem::rename(from, to, ec);
    if (ec) {
        engine::Log::Error("Cannot set aside " + from.string() + ": " + ec.message());
        return {};
    }
    engine::Log::Warning(from.filename().string() + " is damaged; kept as " + to.filename().string());
    return to;
}

std::vector<std::string> XmlConfigHandler::StoredFileNames() {
    std::vector<std::string> names;
    std::error_code ec;
    // If the folder cannot be opened, the iterator starts at its end and the list comes back
    // empty.
    for (const auto& entry : std::filesystem::directory_iterator(SaveFolder(), ec)) {
        const std::string file = entry.path().filename().string();
        // More than four characters, so that a file called just ".xml" does not yield an empty
        // name; "Ann.xml" has seven and yields "Ann".
        if (entry.is_regular_file(ec) && file.size() > 4 && file.ends_with(".xml"))
            names.push_back(file.substr(0, file.size() - 4));
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool XmlConfigHandler::LockSaveFolder() {
    // One lock per process: kept open for the run, taken again only by a new
    // process (a forked child holds no lock of its own) or for a new folder.
    static int fd = -1;
    static pid_t owner = 0;
    static std::filesystem::path locked;
    const std::filesystem::path& folder = SaveFolder();
    if (fd >= 0 && owner == ::getpid() && locked == folder) return true;
    // Reached when the folder has changed: closing the descriptor gives up the old folder's lock
    // before the new one is tried.
    if (fd >= 0 && owner == ::getpid()) ::close(fd);
    // O_CLOEXEC keeps the descriptor out of programs started from here, which could otherwise hold
    // the lock after the game has ended.
    fd = ::open((folder / "save.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    owner = ::getpid();
    locked = folder;
    if (fd < 0) {
        // A folder we cannot lock we also cannot write: the first save says so.
        engine::Log::Warning("Cannot lock the save folder " + folder.string());
        return true;
    }
    // LOCK_NB makes a held lock fail at once instead of waiting for the other process to end.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
    ::close(fd);
    // Forgets the closed descriptor, so the next call opens the file and tries again.
    fd = -1;
    return false;
}

READ_PROFILE_RESULT XmlConfigHandler::CheckProfile(const std::string& fileName) {
    // The starting value is also the answer for a refused name, for which no file is looked at.
    READ_PROFILE_RESULT result = READ_PROFILE_RESULT::HASH_DOES_NOT_MATCH;
    if (IsPlainFileName(fileName)) CryptoModules::LoadFileAndCheckHash(GetPathToFile(fileName), result);
    return result;
}

std::string XmlConfigHandler::ToXml(const CUserProfile& profile) {
    pugi::xml_document doc = NewDocument();
    profile.WriteXml(doc);
    return Serialise(doc);
}

std::string XmlConfigHandler::ToXml(const SettingsDictionary& settings) {
    pugi::xml_document doc = NewDocument();
    // The element name must stay the one LoadSettingsFromFile asks for, or stored settings would
    // be reported as damaged.
    settings.WriteXml(doc.append_child("Dictionary"));
    return Serialise(doc);
}

bool XmlConfigHandler::SaveToFile(const std::string& fileName, const CUserProfile& fileToSave) {
    return Save(fileName, ToXml(fileToSave));
}

bool XmlConfigHandler::SaveToFile(const std::string& fileName, const SettingsDictionary& fileToSave) {
    return Save(fileName, ToXml(fileToSave));
}

std::optional<CUserProfile> XmlConfigHandler::LoadProfileFromFile(const std::string& fileName,
                                                                  READ_PROFILE_RESULT& errortype) {
    pugi::xml_document doc;
    pugi::xml_node root = LoadDocument(doc, fileName, "CUserProfile", errortype);
    if (!root) return std::nullopt;
    auto profile = CUserProfile::ReadXml(root);
    // The root element had the right name but its content did not read as a profile, so the result
    // is turned into the damaged one.
    if (!profile) ReportUnreadable(fileName, errortype);
    return profile;
}

std::optional<SettingsDictionary> XmlConfigHandler::LoadSettingsFromFile(const std::string& fileName,
                                                                         READ_PROFILE_RESULT& errortype) {
    pugi::xml_document doc;
    pugi::xml_node root = LoadDocument(doc, fileName, "Dictionary", errortype);
    if (!root) return std::nullopt;
    SettingsDictionary settings;
    // A failed read may have filled part of the dictionary; returning nothing keeps such a partial
    // result from the caller.
    if (!settings.ReadXml(root)) {
        ReportUnreadable(fileName, errortype);
        return std::nullopt;
    }
    return settings;
}

}  // namespace game
