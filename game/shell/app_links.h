#pragma once
// Where the game's links lead: the one place that names the app's activity, its store page, the maker's
// e-mail, the privacy page and the developer page. The game shows ads through the platform's ads service
// and holds no account identifier of any ad network.

// The activity whose static methods open the store page, e-mail, sharing and analytics.
inline constexpr const char* kActivityClassPath = "home/glimmer/app/GlimmerActivity";
// "PlayTo": the game's page in the store, for rating.
inline constexpr const char* kStorePage = "https://glimmer-home.example/store";
// "openEmail": feedback to the maker.
inline constexpr const char* kFeedbackMail = "mailto:hello@glimmer-home.example?subject=Glimmer%20Home";
// The home screen's privacy button.
inline constexpr const char* kPrivacyPage = "https://glimmer-home.example/privacy";
// The home screen's "more games" button.
inline constexpr const char* kDeveloperPage = "https://glimmer-home.example/games";
