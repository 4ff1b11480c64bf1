"""The eight heroines: model number (bar position + 1), look and build. Every one differs from
the others in colours, hair and build, so they can be told apart at a glance."""

from common import hexcolor as c

SKIN_LIGHT = c("f6d3bd")
SKIN_WARM = c("e8b58f")
SKIN_TAN = c("c98e62")
SKIN_DEEP = c("8d5a3b")

# Model number N of "Characters/New Characters/Lumesse N", with the roster id it shows.
CHARACTERS = [
    {"model": 1, "id": 0, "name": "Violet", "look": {
        "scale": 0.9, "chest": [0.28, 0.33, 0.16], "hips": 0.26, "skin": SKIN_LIGHT,
        "hair_style": "bob", "hair": c("3b1f4f"), "accent": c("c89bff"),
        "top": c("7b3fc4"), "sleeve": c("5a2a96"), "collar": c("e6d6ff"), "legs": c("2d2a44"),
        "skirt": c("b58cf0"), "skirt_length": 0.2, "shoes": c("f2f2f2"), "socks": c("e6d6ff"),
        "emblem": c("ffd84a")},
     # The second look the roster sells: the same heroine in other colours.
     "look2": {"top": c("1f9e8f"), "sleeve": c("15786c"), "skirt": c("5fe0c8"), "legs": c("1c2e3a"),
               "accent": c("7ff5e0")}},
    {"model": 2, "id": 3, "name": "Rosetta", "look": {
        "scale": 0.96, "chest": [0.32, 0.36, 0.19], "hips": 0.29, "skin": SKIN_WARM,
        "hair_style": "ponytail", "hair": c("c8321e"), "accent": c("ffe14d"),
        "top": c("ff5c8a"), "legs": c("f4f4f4"), "shoes": c("d2233c"), "belt": c("3a2a2a"),
        "emblem": c("ffffff")},
     "look2": {"top": c("3a6df0"), "legs": c("1d2a5c"), "shoes": c("ffd84a"), "accent": c("9fd0ff")}},
    {"model": 3, "id": 1, "name": "Lily", "look": {
        "scale": 1.08, "chest": [0.27, 0.38, 0.15], "hips": 0.24, "skin": SKIN_LIGHT,
        "hair_style": "long", "hair": c("f3d36b"), "accent": c("6bd68a"),
        "top": c("fafafa"), "sleeve": c("3fae68"), "legs": c("2f8f55"), "shoes": c("f5f5f5"),
        "collar": c("3fae68"), "glove": SKIN_LIGHT}},
    {"model": 4, "id": 4, "name": "Rose Lumesse Camilla", "look": {
        "scale": 1.0, "chest": [0.36, 0.36, 0.21], "hips": 0.33, "skin": SKIN_TAN,
        "hair_style": "buns", "hair": c("ff8fb8"), "accent": c("ffffff"),
        "top": c("e0245e"), "legs": c("5c1232"), "skirt": c("ff7aa2"), "skirt_length": 0.3,
        "shoes": c("ffd1e0"), "belt": c("ffd84a"), "cape": c("9c1240")}},
    {"model": 5, "id": 2, "name": "Flower Lumesse Ariel", "look": {
        "scale": 0.99, "chest": [0.3, 0.35, 0.18], "hips": 0.29, "skin": SKIN_LIGHT,
        "hair_style": "wavy", "hair": c("e0531b"), "accent": c("ff66cc"),
        "top": c("ffc928"), "legs": c("17a6a0"), "skirt": c("1fc7bf"), "skirt_length": 0.24,
        "shoes": c("ff8a1c"), "collar": c("ff8a1c")}},
    {"model": 6, "id": 5, "name": "Forest Fairy Tanya", "look": {
        "scale": 0.93, "chest": [0.3, 0.35, 0.17], "hips": 0.28, "skin": SKIN_DEEP,
        "hair_style": "braid", "hair": c("5a3418"), "accent": c("b6f25a"),
        "top": c("3e8e2f"), "legs": c("2b5a22"), "skirt": c("6cc04a"), "skirt_length": 0.34,
        "shoes": c("7a4b22"), "belt": c("a66b2a"), "wings": [0.75, 1.0, 0.7, 0.55]},
     "look2": {"top": c("c0437a"), "legs": c("5a1a3a"), "skirt": c("f08cb8"), "accent": c("ffd1e6")}},
    {"model": 7, "id": 6, "name": "Snow Lumesse Isabella", "look": {
        "scale": 1.11, "chest": [0.29, 0.4, 0.16], "hips": 0.26, "skin": c("fbe6dc"),
        "hair_style": "long", "hair": c("f4f8ff"), "accent": c("9fe3ff"),
        "top": c("5fb8f5"), "sleeve": c("d4efff"), "legs": c("2c6fb8"), "skirt": c("a9dcff"),
        "skirt_length": 0.42, "shoes": c("ffffff"), "crown": c("d8f4ff"), "gem": c("3aa0ff"),
        "eyes": c("2060b0")}},
    {"model": 8, "id": 7, "name": "Fairy Queen Anna", "look": {
        "scale": 1.03, "chest": [0.33, 0.37, 0.19], "hips": 0.31, "skin": SKIN_WARM,
        "hair_style": "updo", "hair": c("2b1a12"), "accent": c("ffd84a"),
        "top": c("7e2bb5"), "legs": c("3b1559"), "skirt": c("b06be0"), "skirt_length": 0.42,
        "shoes": c("ffd84a"), "crown": c("ffd23a"), "gem": c("ff3a6e"), "belt": c("ffd23a"),
        "wings": [1.0, 0.85, 0.4, 0.5], "cape": c("ffd23a")}},
]
