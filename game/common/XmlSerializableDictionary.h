#pragma once
// A map that keeps its entries in the order they were added and writes and
// reads itself as XML:
//
//   <Dictionary>
//     <item><key><string>sound_volume</string></key><value><int>50</int></value></item>
//   </Dictionary>
//
// The common settings are a string-to-string map; a profile's properties are
// a string-to-int map (XmlSerializableDictionaryStringInt). Lookups go through
// a hash index, so a profile with thousands of progress keys stays fast.
#include <charconv>
#include <cstdint>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace game {

// How one key or value is written: the element name and its text.
template <class T>
struct XmlValueCodec;

template <>
struct XmlValueCodec<std::string> {
    static constexpr const char* kElement = "string";
    static std::string Write(const std::string& v) { return v; }
    static std::optional<std::string> Read(std::string_view text) { return std::string(text); }
};

template <>
struct XmlValueCodec<int32_t> {
    static constexpr const char* kElement = "int";
    static std::string Write(int32_t v) { return std::to_string(v); }
    // Decimal, optionally signed, surrounding white space allowed; nothing on
    // anything else or on a value outside 32 bits.
    static std::optional<int32_t> Read(std::string_view text) {
        auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
        while (!text.empty() && space(text.front())) text.remove_prefix(1);
        while (!text.empty() && space(text.back())) text.remove_suffix(1);
        if (!text.empty() && text.front() == '+') text.remove_prefix(1);
        int32_t v = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
        if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
        return v;
    }
};

template <class TKey, class TValue>
class XmlSerializableDictionary {
  public:
    using Entry = std::pair<TKey, TValue>;

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    bool Contains(const TKey& key) const { return index_.count(key) > 0; }
    const TValue* Find(const TKey& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    // Replaces the value of an existing key in place; a new key goes last.
    void Set(const TKey& key, TValue value) {
        auto it = index_.find(key);
        if (it != index_.end()) {
            entries_[it->second].second = std::move(value);
            return;
        }
        index_.emplace(key, entries_.size());
        entries_.emplace_back(key, std::move(value));
    }
    bool Remove(const TKey& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return false;
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(it->second));
        index_.clear();
        for (size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].first, i);
        return true;
    }
    void Clear() {
        entries_.clear();
        index_.clear();
    }
    // In the order the entries were added.
    const std::vector<Entry>& entries() const { return entries_; }

    // One <item> child per entry, in order.
    void WriteXml(pugi::xml_node node) const {
        for (const auto& [key, value] : entries_) {
            pugi::xml_node item = node.append_child("item");
            item.append_child("key")
                .append_child(XmlValueCodec<TKey>::kElement)
                .text()
                .set(XmlValueCodec<TKey>::Write(key).c_str());
            item.append_child("value")
                .append_child(XmlValueCodec<TValue>::kElement)
                .text()
                .set(XmlValueCodec<TValue>::Write(value).c_str());
        }
    }
    // Reads the <item> children in document order into an empty map. False
    // (and the map left empty) when an item lacks its key or value or holds
    // text of the wrong kind; the caller treats that as a damaged file.
    bool ReadXml(pugi::xml_node node) {
        Clear();
        for (pugi::xml_node item : node.children("item")) {
            auto key = ReadPart<TKey>(item, "key");
            auto value = ReadPart<TValue>(item, "value");
            if (!key || !value) {
                Clear();
                return false;
            }
            Set(*key, std::move(*value));
        }
        return true;
    }

    // For logs: "key:K;value:V" and a line feed per entry.
    std::string ToString() const {
        std::string out;
        for (const auto& [key, value] : entries_)
            out += "key:" + XmlValueCodec<TKey>::Write(key) +
                   ";value:" + XmlValueCodec<TValue>::Write(value) + "\n";
        return out;
    }

  private:
    template <class T>
    static std::optional<T> ReadPart(pugi::xml_node item, const char* part) {
        pugi::xml_node holder = item.child(part);
        if (!holder) return std::nullopt;
        pugi::xml_node element = holder.child(XmlValueCodec<T>::kElement);
        if (!element) return std::nullopt;
        return XmlValueCodec<T>::Read(element.text().get());
    }

    std::vector<Entry> entries_;
    std::unordered_map<TKey, size_t> index_;
};

class XmlSerializableDictionaryStringInt : public XmlSerializableDictionary<std::string, int32_t> {};

}  // namespace game
