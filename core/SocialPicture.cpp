#include "core/SocialPicture.h"

#include <fmt/format.h>

namespace {

// The id and the type come from the social network: escaped, they stay one path part and one value
// ("../", "?" or "&" in them cannot point the request elsewhere or add parameters).
std::string Escaped(const std::string& part) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : part) {
        bool plain = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (plain || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += HEX[c >> 4];
            out += HEX[c & 15];
        }
    }
    if (out == ".") return "%2E";
    if (out == "..") return "%2E%2E";
    return out;
}

} // namespace

std::string SocialPicturePath(const std::string& userId, std::optional<int> width, std::optional<int> height,
                              const std::string& type, bool onlyURL) {
    std::string query;
    if (width) query += fmt::format("&width={}", *width);
    if (height) query += fmt::format("&height={}", *height);
    if (!type.empty()) query += fmt::format("&type={}", Escaped(type));
    if (onlyURL) query += "&redirect=false";
    std::string path = fmt::format("/{}/picture", Escaped(userId));
    return query.empty() ? path : path + "?g" + query;
}
