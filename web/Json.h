#pragma once
// A JSON text written piece by piece: what the front end hands the page in one string.

#include <string>
#include <string_view>

namespace vendrimar::web {

class JsonWriter {
public:
    JsonWriter& beginObject();
    JsonWriter& endObject();
    JsonWriter& beginArray();
    JsonWriter& endArray();
    JsonWriter& key(std::string_view k);
    JsonWriter& value(std::string_view v);
    JsonWriter& value(const char* v) { return value(std::string_view(v)); }
    JsonWriter& value(int v);
    JsonWriter& value(bool v);
    JsonWriter& null();

    const std::string& str() const { return out_; }

private:
    void separate();
    void quoted(std::string_view s);

    std::string out_;
    bool first_ = true;    // no member or element yet in the innermost object or array
    bool afterKey_ = false;
};

}  // namespace vendrimar::web
