#pragma once

namespace pebpeb::desktop {

/// How elements look until a page says otherwise.
inline constexpr const char* defaultStyles = R"css(
html, body, div, p, pre, blockquote, center, form, hr, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd,
address, article, aside, figure, figcaption, footer, header, main, nav, section { display: block }
head, title, meta, link, style, script, template, input, select, textarea { display: none }
html { width: 100%; height: 100%; position: relative }
body { margin: 8px }
p, pre, ul, ol, dl { margin: 1em 0 }
blockquote, figure { margin: 1em 24px }
h1, h2, h3, h4, h5, h6 { margin: 0.7em 0 }
h1, h2, h3, h4, h5, h6, b, strong, th { font-weight: bold }
h1 { font-size: 2em }
h2 { font-size: 1.5em }
h3 { font-size: 1.17em }
small, sub, sup { font-size: 0.83em }
sub { vertical-align: sub }
sup { vertical-align: super }
a[href] { color: #1a5fb4; text-decoration: underline }
u, ins { text-decoration: underline }
s, del { text-decoration: line-through }
pre { white-space: pre }
center, th, caption { text-align: center }
hr { margin: 0.5em 0; border-top: 1px solid gray }
br { display: block }
img, button { display: inline-block }
ul, ol, dd { padding-left: 24px }
ul { list-style-type: disc }
ol { list-style-type: decimal }
li { display: list-item }
table { display: table; border-collapse: separate; border-spacing: 2px }
caption { display: table-caption }
thead { display: table-header-group }
tbody { display: table-row-group }
tfoot { display: table-footer-group }
tr { display: table-row }
td, th { display: table-cell; padding: 1px; vertical-align: middle }
)css";

} // namespace pebpeb::desktop
