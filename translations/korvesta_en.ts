<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ar">
<context>
    <name>ColorNames</name>
    <message>
        <source>أسود</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>أزرق</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>أخضر</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>سماوي</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>أحمر</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>أرجواني</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>أصفر داكن</source>
        <translation>Dark yellow</translation>
    </message>
    <message>
        <source>رمادي فاتح</source>
        <translation>Light grey</translation>
    </message>
    <message>
        <source>رمادي داكن</source>
        <translation>Dark grey</translation>
    </message>
    <message>
        <source>أزرق فاتح</source>
        <translation>Light blue</translation>
    </message>
    <message>
        <source>أخضر فاتح</source>
        <translation>Light green</translation>
    </message>
    <message>
        <source>سماوي فاتح</source>
        <translation>Light cyan</translation>
    </message>
    <message>
        <source>أحمر فاتح</source>
        <translation>Light red</translation>
    </message>
    <message>
        <source>أرجواني فاتح</source>
        <translation>Light magenta</translation>
    </message>
    <message>
        <source>أصفر فاتح</source>
        <translation>Light yellow</translation>
    </message>
    <message>
        <source>أبيض</source>
        <translation>White</translation>
    </message>
</context>
<context>
    <name>DrawNotice</name>
    <message>
        <source>أساس سالب مرفوع إلى أس كسري مقامه ليس عددًا فرديًا حتى %1</source>
        <translation>a negative base raised to a fractional power whose denominator is not an odd number up to %1</translation>
    </message>
    <message>
        <source>صفر مرفوع إلى أس سالب</source>
        <translation>zero raised to a negative power</translation>
    </message>
    <message numerus="yes">
        <source>%1 نقطة</source>
        <comment>a count of points</comment>
        <translation>
            <numerusform>%1 point</numerusform>
            <numerusform>%1 points</numerusform>
        </translation>
    </message>
    <message>
        <source>وقعت س = %1 على القطب فتابع الرسم من س = %2، فلم يُرسم الجزء من %1 إلى ما قبل %2 من المجال.</source>
        <translation>x = %1 fell on the pole, so the drawing went on from x = %2: the part of the domain from %1 to just before %2 was not drawn.</translation>
    </message>
    <message>
        <source>وقعت س = %1 على القطب فتابع الرسم من س = %2، فلم تُرسم النقطة %1 من المجال، ورُسمت النقطة %2 خارج المجال.</source>
        <translation>x = %1 fell on the pole, so the drawing went on from x = %2: the point %1 of the domain was not drawn, and the point %2, outside the domain, was.</translation>
    </message>
    <message>
        <source>وقعت س = %1 على القطب فتابع الرسم من س = %2، فلم يُرسم الجزء من %1 إلى %3 من المجال، ورُسمت النقطة %2 خارج المجال.</source>
        <translation>x = %1 fell on the pole, so the drawing went on from x = %2: the part of the domain from %1 to %3 was not drawn, and the point %2, outside the domain, was.</translation>
    </message>
    <message>
        <source>%1: بداية المجال %2 أكبر من نهايته %3: لم يُرسم شيء. البداية هي الخانة اليمنى.</source>
        <translation>%1: the start of the domain, %2, is greater than its end, %3: nothing was drawn. The start is the left-hand box.</translation>
    </message>
    <message>
        <source>أُوقف رسم %1 قبل أن تُرسم أي نقطة.</source>
        <translation>Drawing %1 was stopped before any point was drawn.</translation>
    </message>
    <message>
        <source>لم يُرسم شيء من %1: لا قيمة لها عند أي نقطة من المجال (%2).</source>
        <translation>Nothing of %1 was drawn: it has no value at any point of the domain (%2).</translation>
    </message>
    <message>
        <source>؛ </source>
        <translation>; </translation>
    </message>
    <message>
        <source>أُوقف رسم %1: رُسمت %2 قبل الإيقاف، لكن المنحنى خارج العرض: ص من %3 إلى %4.</source>
        <translation>Drawing %1 was stopped after %2, but the curve lies outside the view: y from %3 to %4.</translation>
    </message>
    <message>
        <source>%1: رُسمت %2، لكن المنحنى خارج العرض: ص من %3 إلى %4.</source>
        <translation>%1: %2 drawn, but the curve lies outside the view: y from %3 to %4.</translation>
    </message>
    <message>
        <source>أُوقف رسم %1: رُسمت %2 قبل الإيقاف، منها %3 خارج العرض.</source>
        <translation>Drawing %1 was stopped after %2 (outside the view: %3).</translation>
    </message>
    <message>
        <source>%1: رُسمت %2، منها %3 خارج العرض.</source>
        <translation>%1: %2 drawn (outside the view: %3).</translation>
    </message>
    <message>
        <source>أُوقف رسم %1: رُسمت %2 قبل الإيقاف.</source>
        <translation>Drawing %1 was stopped after %2.</translation>
    </message>
    <message>
        <source>%1: رُسمت %2.</source>
        <translation>%1: %2 drawn.</translation>
    </message>
    <message>
        <source>وتُركت %1 لا قيمة لها: %2.</source>
        <translation>No value at %1: %2.</translation>
    </message>
</context>
<context>
    <name>FormDescription</name>
    <message>
        <source>لوحة التحكم</source>
        <translation>Control panel</translation>
    </message>
    <message>
        <source>الإحداثي الصادي لمركز العرض</source>
        <translation>y-coordinate of the centre of the view</translation>
    </message>
    <message>
        <source>الإحداثي السيني لمركز العرض</source>
        <translation>x-coordinate of the centre of the view</translation>
    </message>
    <message>
        <source>بدء البرنامج</source>
        <translation>Start the program</translation>
    </message>
    <message>
        <source>تغيير مركز العرض</source>
        <translation>Change the centre of the view</translation>
    </message>
    <message>
        <source>رسم الشبكة أو مسحها</source>
        <translation>Draw or erase the grid</translation>
    </message>
    <message>
        <source>رسم المحاور أو مسحها</source>
        <translation>Draw or erase the axes</translation>
    </message>
    <message>
        <source>مسح الرسم</source>
        <translation>Clear the drawing</translation>
    </message>
    <message>
        <source>تغيير لون الشبكة</source>
        <translation>Change the colour of the grid</translation>
    </message>
    <message>
        <source>تغيير لون الخلفية</source>
        <translation>Change the background colour</translation>
    </message>
    <message>
        <source>إنهاء البرنامج</source>
        <translation>End the program</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>%1، اللون الحالي: %2</source>
        <translation>%1, current colour: %2</translation>
    </message>
    <message>
        <source>لون النافذة الأصلي</source>
        <translation>the window&apos;s own colour</translation>
    </message>
    <message>
        <source>%1، لون النافذة الأصلي</source>
        <translation>%1, the window&apos;s own colour</translation>
    </message>
    <message>
        <source>إلغاء</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>المنحنى</source>
        <translation>the curve</translation>
    </message>
    <message>
        <source>جارٍ رسم %1…
للإيقاف اضغط %2 أو «%3»، وتبقى النقاط التي رُسمت.</source>
        <translation>Drawing %1…
To stop, press %2 or “%3”; the points already drawn stay.</translation>
    </message>
    <message>
        <source>منطقة الرسم</source>
        <translation>Drawing area</translation>
    </message>
    <message>
        <source>في خانات الدالة ما ليس عددًا.</source>
        <translation>A box of this function holds something that is not a number.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>س = %1</source>
        <translation>x = %1</translation>
    </message>
    <message>
        <source>س ≈ %1</source>
        <translation>x ≈ %1</translation>
    </message>
    <message>
        <source>نحو %1</source>
        <translation>about %1</translation>
    </message>
    <message>
        <source>«%1»</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>فارغة</source>
        <translation>is empty</translation>
    </message>
    <message>
        <source>تحوي %1</source>
        <translation>contains %1</translation>
    </message>
    <message>
        <source>خانة %1 %2، وفيها عند الحرف %3 فاصلة لا تصح في عدد. الفاصلة العشرية المقبولة هي النقطة (.) أو الفاصلة العربية (٫)، لا الفاصلة (, أو ،).</source>
        <translation>The box “%1” %2: the comma at character %3 cannot stand in a number. The decimal separator is the point (.) or the Arabic decimal separator (٫), not a comma (, or ،).</translation>
    </message>
    <message>
        <source>خانة %1 %2، وفيها عند الحرف %3 عدد أكبر من أن يحسبه البرنامج.</source>
        <translation>The box “%1” %2: the number at character %3 is too large for the program to compute.</translation>
    </message>
    <message>
        <source>خانة %1 %2، وفيها عند الحرف %3 ما لا يصح في عدد ولا في عملية حسابية.</source>
        <translation>The box “%1” %2: character %3 belongs neither in a number nor in a calculation.</translation>
    </message>
    <message>
        <source>خانة %1 %2، والعملية فيها ناقصة: ينقصها عدد في آخرها.</source>
        <translation>The box “%1” %2: the calculation is incomplete, a number is missing at its end.</translation>
    </message>
    <message>
        <source>خانة %1 %2، والقوس المفتوح عند الحرف %3 لا يُغلق.</source>
        <translation>The box “%1” %2: the bracket opened at character %3 is never closed.</translation>
    </message>
    <message>
        <source>بعد الحرف %1</source>
        <translation>after character %1</translation>
    </message>
    <message>
        <source>قبل الحرف %1</source>
        <translation>before character %1</translation>
    </message>
    <message>
        <source>خانة %1 %2، وفيها حرف اتجاه غير مرئي %3، فقد يُرى العدد غير ما يُحسب. احذف هذا الحرف.</source>
        <translation>The box “%1” %2: it holds an invisible direction mark %3, so the number shown may not be the number computed. Delete this character.</translation>
    </message>
    <message>
        <source>خانة %1 %2، وفيها قسمة على صفر عند الحرف %3.</source>
        <translation>The box “%1” %2: division by zero at character %3.</translation>
    </message>
    <message>
        <source>خانة %1 %2، وفيها جذر لعدد سالب عند الحرف %3.</source>
        <translation>The box “%1” %2: root of a negative number at character %3.</translation>
    </message>
    <message>
        <source>خانة %1 %2، وفيها عند الحرف %3 أساس سالب مرفوع إلى أس كسري، ولا ناتج حقيقيًا له.</source>
        <translation>The box “%1” %2: at character %3 a negative base is raised to a fractional power, which has no real result.</translation>
    </message>
    <message>
        <source>خانة %1 %2، وناتج العملية عند الحرف %3 أكبر من أن يحسبه البرنامج.</source>
        <translation>The box “%1” %2: the result of the calculation at character %3 is too large for the program to compute.</translation>
    </message>
    <message>
        <source>خانة %1 %2، وفيها أقواس أو جذور أو أسس متداخلة أكثر مما ينبغي عند الحرف %3.</source>
        <translation>The box “%1” %2: brackets, roots or powers are nested too deeply at character %3.</translation>
    </message>
    <message>
        <source>خانة %1 %2، وهذا ليس عددًا.</source>
        <translation>The box “%1” %2, which is not a number.</translation>
    </message>
    <message>
        <source>عملية حسابية غير صالحة.</source>
        <translation>Invalid arithmetic operation.</translation>
    </message>
    <message>
        <source>عملية حسابية غير صالحة عند %1.</source>
        <translation>Invalid arithmetic operation at %1.</translation>
    </message>
    <message>
        <source>قسمة على صفر.</source>
        <translation>Division by zero.</translation>
    </message>
    <message>
        <source>قسمة على صفر عند %1.</source>
        <translation>Division by zero at %1.</translation>
    </message>
    <message>
        <source>ناتج حسابي أكبر من أن يحسبه البرنامج.</source>
        <translation>A result too large for the program to compute.</translation>
    </message>
    <message>
        <source>ناتج حسابي أكبر من أن يحسبه البرنامج عند %1.</source>
        <translation>A result too large for the program to compute at %1.</translation>
    </message>
    <message>
        <source>مركز العرض بعيد جدًا عن الصفر فلا يمكن رسم خطوط الشبكة بخطوة الوحدة.</source>
        <translation>The centre of the view is too far from zero to draw the grid lines one unit apart.</translation>
    </message>
    <message>
        <source>صار مقدار س كبيرًا إلى حدّ أن خطوة الرسم لم تعد تغيّرها (%1).</source>
        <translation>x has grown so large that the drawing step no longer changes it (%1).</translation>
    </message>
    <message>
        <source>يبلغ عدد نقاط المجال بخطوة الرسم %1، وهذا أكثر مما يُرسم في نحو عشر دقائق (الحد %2 نقطة). لم يُرسم شيء؛ ضيّق المجال.</source>
        <translation>At the drawing step the domain holds %1 points, more than can be drawn in about ten minutes (the limit is %2 points). Nothing was drawn; narrow the domain.</translation>
    </message>
    <message>
        <source>مركز العرض كبير جدًا فلا يبقى لمنطقة الرسم عرض أو ارتفاع.</source>
        <translation>The centre of the view is so large that the drawing area has no width or height left.</translation>
    </message>
    <message>
        <source>رفضت النافذة طلبًا من البرنامج.</source>
        <translation>The window refused a request from the program.</translation>
    </message>
    <message>
        <source>عدد صحيح خرج عن مداه.</source>
        <translation>An integer went out of its range.</translation>
    </message>
    <message>
        <source>أُلغي الرسم.</source>
        <translation>The drawing was cancelled.</translation>
    </message>
    <message>
        <source>تعذّر %1: %2</source>
        <translation>“%1” failed: %2</translation>
    </message>
    <message>
        <source>تعذّر %1 لخطأ غير متوقع. بقي ما رُسم كما هو.</source>
        <translation>“%1” failed because of an unexpected error. What was drawn stays as it was.</translation>
    </message>
    <message>
        <source>لا تظهر الشبكة كاملة: مركز العرض بعيد جدًا عن الصفر، فلا تفرّق دقة الرسم بين خطوطها.</source>
        <translation>The grid is not shown in full: the centre of the view is so far from zero that the drawing&apos;s precision cannot tell its lines apart.</translation>
    </message>
    <message>
        <source>لا يظهر محور السينات: مركز العرض بعيد جدًا عن الصفر، فلا تفرّق دقة الرسم بين طرفيه.</source>
        <translation>The x-axis is not shown: the centre of the view is so far from zero that the drawing&apos;s precision cannot tell its ends apart.</translation>
    </message>
    <message>
        <source>لا يظهر محور الصادات: مركز العرض بعيد جدًا عن الصفر، فلا تفرّق دقة الرسم بين طرفيه.</source>
        <translation>The y-axis is not shown: the centre of the view is so far from zero that the drawing&apos;s precision cannot tell its ends apart.</translation>
    </message>
</context>
<context>
    <name>NoticeBanner</name>
    <message>
        <source>تنبيه</source>
        <translation>Notice</translation>
    </message>
</context>
<context>
    <name>WrittenFormula</name>
    <message>
        <source>؟</source>
        <translation>?</translation>
    </message>
</context>
</TS>
