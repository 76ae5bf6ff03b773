// The dialogs' face, and its measuring for the program's dialog units.
"use strict";

const OrvelinFace = (() => {
    // The Song-style subset that the site carries, then the visitor's own
    // Song faces.
    const kFaces = '"Orvelin Song", "SimSun", "宋体", "AR PL UMing CN", "AR PL UMing", serif';

    // The face's average character width and height at a pixel size, from
    // which the program's rules take its dialog units: the width of the
    // Latin letters and the ascent plus the descent, as the face's own
    // metrics give them. The engines round a face's ascent and descent each
    // to whole pixels, and not alike (Firefox's ascent of AR PL UMing at
    // 12 px comes out 11, Chromium's and WebKit's 10), and some round each
    // letter's advance: measured at a hundred times the size, what each
    // engine rounds is a hundredth of a pixel, and the quantities come out
    // the same in every engine.
    const kMeasureScale = 100;

    function measureText(pixelSize) {
        const canvas = document.createElement("canvas");
        const context = canvas.getContext("2d");
        context.font = `${pixelSize * kMeasureScale}px ${kFaces}`;
        const metrics = context.measureText(
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
        const height = metrics.fontBoundingBoxAscent + metrics.fontBoundingBoxDescent;
        return [Math.round(metrics.width / kMeasureScale), Math.round(height / kMeasureScale)];
    }

    // The dialogs' face is asked for as soon as the page side runs, and
    // measured at the templates' size (9 points at the page's 96 pixels per
    // inch) as soon as it is there, while the program's module is still on
    // its way, so that the program's first dialog waits for neither. Should
    // the face not come, the visitor's faces are measured when asked.
    const kTemplatePixelSize = 12;
    const measured = new Map();
    const face = document.fonts.load(`${kTemplatePixelSize}px "Orvelin Song"`).then(() => {
        measured.set(kTemplatePixelSize, measureText(kTemplatePixelSize));
    }, () => {});

    function measureFont(pixelSize) {
        return measured.get(pixelSize) ?? measureText(pixelSize);
    }

    return {kFaces, face, measureFont};
})();
