#pragma once

#include <string_view>

namespace pebpeb::server {

/// The game's look for a screen 320 wide. The little creature is made of boxes, so that no page needs a picture.
inline constexpr std::string_view styleSheet = R"css(
html { background-color: #ffedb8 }
body { margin: 0; color: #4a2410; font: 14px sans-serif; line-height: 20px }

header { position: relative; height: 52px; background-color: #d18f4b; border-bottom: 2px solid #4a2410 }
header h1 { margin: 0 0 0 56px; color: #fffdce; font-size: 20px; line-height: 52px }
main { padding: 10px }
main p { margin: 0 4px 10px }
footer { padding: 4px 0 16px; text-align: center }

a.button { display: inline-block; width: 124px; height: 32px; margin: 0 4px; line-height: 32px; text-align: center;
           color: #4a2410; font-weight: bold; text-decoration: none; background-color: #ffd43b;
           border: 2px solid #4a2410; border-bottom-width: 4px; border-radius: 18px }
a.side { position: absolute; top: 8px; right: 8px; width: 92px; height: 28px; margin: 0; line-height: 28px;
         font-size: 12px; border-radius: 16px }
header a.side { top: 9px; width: 68px; background-color: #fffdce }

.card { position: relative; margin-bottom: 6px; background-color: #fff; border: 2px solid #4a2410; border-radius: 14px }
.player { height: 50px }
.player a.side { background-color: #8fdd8a }
.own { background-color: #ffd9e4 }
.own a.side { background-color: #fff }
.name, .id { position: absolute; left: 52px; width: 134px; white-space: nowrap; overflow: hidden }
.name { top: 7px; font-size: 13px }
.id { top: 26px; color: #9c6230; font-size: 11px }
.notice { margin: 90px 10px 10px; padding: 76px 10px 20px; text-align: center }
.notice .creature { left: 121px; top: 28px }

.banner { position: relative; display: block; height: 48px; color: #fffdce; text-decoration: none;
          background-color: #9c6230; border-top: 2px solid #4a2410 }
.banner b { margin-left: 56px; font-size: 16px; line-height: 48px }
.banner i { position: absolute; top: 9px; right: 10px; width: 64px; height: 24px; line-height: 24px; font-size: 12px;
            font-style: normal; font-weight: bold; text-align: center; color: #4a2410; background-color: #ffd43b;
            border: 2px solid #4a2410; border-bottom-width: 4px; border-radius: 14px }

.creature { position: absolute; left: 9px; top: 7px; width: 32px; height: 32px; background-color: #fff8ee;
            border: 2px solid #4a2410; border-radius: 18px }
.creature span { position: absolute }
.eye { top: 12px; width: 4px; height: 6px; background-color: #4a2410; border-radius: 2px }
.cheek { top: 19px; width: 6px; height: 4px; background-color: #ff9c9c; border-radius: 2px }
.mouth { left: 13px; top: 20px; width: 6px; height: 6px; background-color: #d9382e; border-radius: 0 0 3px 3px }
.eye.left { left: 8px }
.eye.right { left: 20px }
.cheek.left { left: 3px }
.cheek.right { left: 23px }
.kind1 { background-color: #ffb27a }
.kind2 { background-color: #ffd43b }
.kind3 { background-color: #8fdd8a }
.kind4 { background-color: #8cc8fa }
.kind5 { background-color: #d5aef7 }
)css";

} // namespace pebpeb::server
