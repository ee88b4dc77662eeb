/*
 * Checks how the parser exposes elements, attributes and text, and that it refuses damaged input
 * with an error message.
 */
#include "base/Xml.h"

#include <gtest/gtest.h>

TEST(Xml, ReadsElementsAttributesAndText) {
    const auto document = XmlDocument::parse("<a k='1 &amp; 2'><!-- no -->x<b> </b><c/><![CDATA[<y>]]><b n='2'/></a>");
    ASSERT_TRUE(document);
    const XmlNode root = document->root();
    EXPECT_EQ(root.attribute("k"), "1 & 2");
    // The text joins the element's own pieces across the comment and the CDATA section, without
    // the text of its children.
    EXPECT_EQ(root.text(), "x<y>");
    EXPECT_EQ(root.children().size(), 3u);
    EXPECT_EQ(root.child("b").text(), " ");
    EXPECT_EQ(root.child("b").nextSibling("b").attribute("n"), "2");
    EXPECT_EQ(root.child("missing").child("too").attribute("k", "fallback"), "fallback");
}

TEST(Xml, RefusesDamagedAndAbsurdlyDeepDocuments) {
    // Builds 100,000 opening tags and as many closing ones, so the document is well formed but too
    // deep.
    std::string deep;
    for (const char* tag : {"<a>", "</a>"}) {
        for (int level = 0; level < 100'000; ++level)
            deep += tag;
    }
    for (const std::string& text : {std::string(), std::string("plain"), std::string("<a><b></a>"), deep}) {
        std::string error;
        EXPECT_FALSE(XmlDocument::parse(text, &error));
        EXPECT_NE(error, "");
    }
}
