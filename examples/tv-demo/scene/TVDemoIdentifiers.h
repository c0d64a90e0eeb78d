#pragma once

// The accessibility identifiers of the sample app's main views. Tests and people name them:
// keep them stable (the README beside the app lists them with the texts they show).
namespace tvdemo::identifiers {

inline constexpr const char* homeFeatured = "home.featured";
inline constexpr const char* homeFeaturedPages = "home.featuredPages";
inline constexpr const char* homePosters = "home.posters";
inline constexpr const char* homeButtons = "home.buttons";
inline constexpr const char* homePlay = "home.play";
inline constexpr const char* homeTrailer = "home.trailer";
inline constexpr const char* homeAddToList = "home.addToList";
inline constexpr const char* homeNewBadge = "home.newBadge";
inline constexpr const char* homeOfflineNotice = "home.offlineNotice";

inline constexpr const char* searchBar = "search.bar";
inline constexpr const char* searchCode = "search.code";
inline constexpr const char* searchResults = "search.results";

inline constexpr const char* playerCaption = "player.caption";

inline constexpr const char* settingsTable = "settings.table";
inline constexpr const char* settingsQuality = "settings.quality";
inline constexpr const char* settingsUpdateIndicator = "settings.updateIndicator";
inline constexpr const char* settingsUpdateStatus = "settings.updateStatus";

inline constexpr const char* detailsTitle = "details.title";
inline constexpr const char* detailsSynopsis = "details.synopsis";
inline constexpr const char* detailsWatch = "details.watch";
inline constexpr const char* detailsMoreLikeThis = "details.moreLikeThis";

} // namespace tvdemo::identifiers
