<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ar">
<context>
    <name>Application</name>
    <message>
        <source>حدث خطأ غير متوقع فلم يتمّ ما طُلب. بقي ما في النافذة كما كان، ويمكن المتابعة.</source>
        <translation>An unexpected error stopped what was asked. The window keeps what it held, and you can go on.</translation>
    </message>
</context>
<context>
    <name>Challenge</name>
    <message>
        <source>الرأس</source>
        <translation>the vertex</translation>
    </message>
    <message>
        <source>مركز التماثل</source>
        <translation>the centre of symmetry</translation>
    </message>
    <message>
        <source>خطا التقارب</source>
        <translation>the asymptotes</translation>
    </message>
    <message>
        <source>اتجاه المنحنى</source>
        <translation>the direction of the curve</translation>
    </message>
    <message>
        <source>التمدد الرأسي</source>
        <translation>the vertical stretch</translation>
    </message>
    <message>
        <source>أحسنت! المنحنى يطابق المنحنى المطلوب.</source>
        <translation>Well done! The curve matches the one asked for.</translation>
    </message>
    <message>
        <source>%1، %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>لا يطابق المنحنى المطلوب بعد.</source>
        <translation>The curve does not match the one asked for yet.</translation>
    </message>
    <message>
        <source>%1 صحيح: %2.</source>
        <translation>%1 Right: %2.</translation>
    </message>
    <message>
        <source>%1 غير صحيح: %2.</source>
        <translation>%1 Not yet right: %2.</translation>
    </message>
</context>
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
        <source>لا قيمة حقيقية للدالة عند بعض قيم س (جذر زوجي لعدد سالب)، فتُركت دون رسم.</source>
        <translation>The function has no real value at some values of x (an even root of a negative number), so they were left undrawn.</translation>
    </message>
    <message>
        <source>لا قيمة حقيقية للدالة عند أي قيمة من قيم س في المجال (جذر زوجي لعدد سالب).</source>
        <translation>The function has no real value at any x of the domain (an even root of a negative number).</translation>
    </message>
    <message>
        <source>لا تُعرّف الدالة عند بعض قيم س (صفر مرفوع إلى أس سالب)، فتُركت دون رسم.</source>
        <translation>The function is not defined at some values of x (zero raised to a negative power), so they were left undrawn.</translation>
    </message>
    <message>
        <source>لا تُعرّف الدالة عند أي قيمة من قيم س في المجال (صفر مرفوع إلى أس سالب).</source>
        <translation>The function is not defined at any x of the domain (zero raised to a negative power).</translation>
    </message>
    <message>
        <source>قُطع المنحنى عند س = %1 حيث لا تُعرّف الدالة، ولم يُرسم منه شيء حتى س = %2.</source>
        <translation>The curve breaks at x = %1, where the function is not defined; nothing of it was drawn up to x = %2.</translation>
    </message>
    <message>
        <source>لا تُعرّف الدالة عند س = %1، آخر المجال، فرُسمت بدلًا منها النقطة عند س = %2 خارج المجال.</source>
        <translation>The function is not defined at x = %1, the end of the domain; the point at x = %2, outside the domain, was drawn instead.</translation>
    </message>
    <message>
        <source>قُطع المنحنى عند س = %1 حيث لا تُعرّف الدالة، فلم يُرسم باقي المجال حتى س = %3، ورُسمت نقطة عند س = %2 خارج المجال.</source>
        <translation>The curve breaks at x = %1, where the function is not defined; the rest of the domain up to x = %3 was not drawn, and a point at x = %2, outside the domain, was.</translation>
    </message>
    <message>
        <source>لم يُرسم شيء: المجال فارغ، فبدايته %1 أكبر من نهايته %2 (البداية هي الخانة اليمنى).</source>
        <translation>Nothing was drawn: the domain is empty, its start %1 is greater than its end %2 (the start is the right-hand box).</translation>
    </message>
    <message>
        <source>أُوقف الرسم قبل أن يُرسم شيء.</source>
        <translation>The Draw was stopped before anything was drawn.</translation>
    </message>
    <message>
        <source>أُوقف الرسم قبل نهايته، فرُسم المنحنى من س = %1 إلى س = %2 فقط.</source>
        <translation>The Draw was stopped before its end: the curve was drawn only from x = %1 to x = %2.</translation>
    </message>
    <message>
        <source>لم يُرسم شيء.</source>
        <translation>Nothing was drawn.</translation>
    </message>
    <message>
        <source>لم يُرسم شيء: %1</source>
        <translation>Nothing was drawn: %1</translation>
    </message>
    <message>
        <source>المنحنى خارج منطقة العرض؛ صغّر أو اضغط مرتين للعودة إلى العرض الأصلي.</source>
        <translation>The curve is outside the view; zoom out, or double-click to go back to the first view.</translation>
    </message>
    <message>
        <source>رُسم منحنى %1 من س = %2 إلى س = %3، وجزء منه خارج منطقة العرض.</source>
        <translation>%1 drawn from x = %2 to x = %3; part of it lies outside the view.</translation>
    </message>
    <message>
        <source>رُسم منحنى %1 من س = %2 إلى س = %3.</source>
        <translation>%1 drawn from x = %2 to x = %3.</translation>
    </message>
    <message>
        <source>تساوي</source>
        <translation>equals</translation>
    </message>
</context>
<context>
    <name>Families</name>
    <message>
        <source>المعامل أمام القوس في الدالة التربيعية والتكعيبية</source>
        <translation>the coefficient before the brackets in the quadratic and cubic function</translation>
    </message>
    <message>
        <source>معامل س داخل القوس في الدالة التربيعية والتكعيبية</source>
        <translation>the coefficient of x inside the brackets in the quadratic and cubic function</translation>
    </message>
    <message>
        <source>العدد المطروح داخل القوس في الدالة التربيعية والتكعيبية</source>
        <translation>the number subtracted inside the brackets in the quadratic and cubic function</translation>
    </message>
    <message>
        <source>أس الدالة التربيعية والتكعيبية</source>
        <translation>the exponent of the quadratic and cubic function</translation>
    </message>
    <message>
        <source>العدد المضاف في الدالة التربيعية والتكعيبية</source>
        <translation>the number added in the quadratic and cubic function</translation>
    </message>
    <message>
        <source>بسط الدالة الكسرية</source>
        <translation>the numerator of the rational function</translation>
    </message>
    <message>
        <source>العدد المطروح من س في مقام الدالة الكسرية</source>
        <translation>the number subtracted from x in the denominator of the rational function</translation>
    </message>
    <message>
        <source>العدد المضاف في الدالة الكسرية</source>
        <translation>the number added in the rational function</translation>
    </message>
    <message>
        <source>المعامل أمام القيمة المطلقة في دالة المقياس</source>
        <translation>the coefficient before the absolute value in the absolute value function</translation>
    </message>
    <message>
        <source>معامل س داخل القيمة المطلقة في دالة المقياس</source>
        <translation>the coefficient of x inside the absolute value in the absolute value function</translation>
    </message>
    <message>
        <source>العدد المطروح داخل القيمة المطلقة في دالة المقياس</source>
        <translation>the number subtracted inside the absolute value in the absolute value function</translation>
    </message>
    <message>
        <source>العدد المضاف في دالة المقياس</source>
        <translation>the number added in the absolute value function</translation>
    </message>
    <message>
        <source>الحد الثابت في كثيرة الحدود</source>
        <translation>the constant term of the polynomial</translation>
    </message>
    <message>
        <source>معامل س في كثيرة الحدود</source>
        <translation>the coefficient of x in the polynomial</translation>
    </message>
    <message>
        <source>معامل القوة الأولى في كثيرة الحدود</source>
        <translation>the coefficient of the first power in the polynomial</translation>
    </message>
    <message>
        <source>أس القوة الأولى في كثيرة الحدود</source>
        <translation>the exponent of the first power in the polynomial</translation>
    </message>
    <message>
        <source>معامل القوة الثانية في كثيرة الحدود</source>
        <translation>the coefficient of the second power in the polynomial</translation>
    </message>
    <message>
        <source>أس القوة الثانية في كثيرة الحدود</source>
        <translation>the exponent of the second power in the polynomial</translation>
    </message>
    <message>
        <source>الدالة التربيعية والتكعيبية</source>
        <translation>Quadratic and cubic function</translation>
    </message>
    <message>
        <source>بداية مجال الدالة التربيعية والتكعيبية</source>
        <translation>the start of the domain of the quadratic and cubic function</translation>
    </message>
    <message>
        <source>نهاية مجال الدالة التربيعية والتكعيبية</source>
        <translation>the end of the domain of the quadratic and cubic function</translation>
    </message>
    <message>
        <source>رسم الدالة التربيعية والتكعيبية</source>
        <translation>Draw the quadratic and cubic function</translation>
    </message>
    <message>
        <source>تغيير لون الدالة التربيعية والتكعيبية</source>
        <translation>Change the colour of the quadratic and cubic function</translation>
    </message>
    <message>
        <source>الدالة الكسرية</source>
        <translation>Rational function</translation>
    </message>
    <message>
        <source>بداية مجال الدالة الكسرية</source>
        <translation>the start of the domain of the rational function</translation>
    </message>
    <message>
        <source>نهاية مجال الدالة الكسرية</source>
        <translation>the end of the domain of the rational function</translation>
    </message>
    <message>
        <source>رسم الدالة الكسرية</source>
        <translation>Draw the rational function</translation>
    </message>
    <message>
        <source>تغيير لون الدالة الكسرية</source>
        <translation>Change the colour of the rational function</translation>
    </message>
    <message>
        <source>دالة المقياس</source>
        <translation>Absolute value function</translation>
    </message>
    <message>
        <source>بداية مجال دالة المقياس</source>
        <translation>the start of the domain of the absolute value function</translation>
    </message>
    <message>
        <source>نهاية مجال دالة المقياس</source>
        <translation>the end of the domain of the absolute value function</translation>
    </message>
    <message>
        <source>رسم دالة المقياس</source>
        <translation>Draw the absolute value function</translation>
    </message>
    <message>
        <source>تغيير لون دالة المقياس</source>
        <translation>Change the colour of the absolute value function</translation>
    </message>
    <message>
        <source>كثيرة حدود في الحالة العامة</source>
        <translation>Polynomial, general case</translation>
    </message>
    <message>
        <source>كثيرة الحدود</source>
        <translation>Polynomial</translation>
    </message>
    <message>
        <source>بداية مجال كثيرة الحدود</source>
        <translation>the start of the domain of the polynomial</translation>
    </message>
    <message>
        <source>نهاية مجال كثيرة الحدود</source>
        <translation>the end of the domain of the polynomial</translation>
    </message>
    <message>
        <source>رسم كثيرة الحدود</source>
        <translation>Draw the polynomial</translation>
    </message>
    <message>
        <source>تغيير لون كثيرة الحدود</source>
        <translation>Change the colour of the polynomial</translation>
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
    <message>
        <source>المجال [         ،          ] م</source>
        <translation>Domain [         ,          ]</translation>
    </message>
    <message>
        <source>اللون</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>رسم</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>إعداد فريق كورفيستا لطلاب الرياضيات</source>
        <translation>Made by the Korvesta team for mathematics students</translation>
    </message>
    <message>
        <source>انهاء</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>مسح</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>لون الخلفية</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>لون الشبكة</source>
        <translation>Grid colour</translation>
    </message>
    <message>
        <source>المجال [</source>
        <translation>Domain [</translation>
    </message>
    <message>
        <source>،</source>
        <translation>,</translation>
    </message>
    <message>
        <source>] م</source>
        <translation>]</translation>
    </message>
</context>
<context>
    <name>FormulaLabel</name>
    <message>
        <source>أس %1</source>
        <comment>an exponent, read aloud</comment>
        <translation>to the power %1</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>ترسم الشبكة خطوطًا كل وحدة حول مركز العرض، ويصير عنوان الزر «مسح الشبكة»، فتمسحها الضغطة التالية بلون الخلفية.</source>
        <translation>Draws grid lines one unit apart around the centre of the view; the button&apos;s caption becomes “Clear grid”, and the next press clears the grid in the background colour.</translation>
    </message>
    <message>
        <source>يرسم المحورين المارّين بالنقطة (0، 0) وعليهما أرقام الوحدات و«س» و«ص»، ويصير عنوان الزر «مسح المحاور»، فتمسحهما الضغطة التالية بلون الخلفية مع أرقامهما. وإذا كان محور خارج العرض بقيت أرقامه على حافة منطقة الرسم.</source>
        <translation>Draws the two axes through the point (0, 0), with the unit numbers and the labels x and y; the button&apos;s caption becomes “Clear axes”, and the next press clears them and their numbers in the background colour. When an axis lies outside the view, its numbers stay on the edge of the drawing area.</translation>
    </message>
    <message>
        <source>يمسح كل ما رُسم، ويعيد الزرين «رسم الشبكة» و«رسم المحاور» إلى أولهما.</source>
        <translation>Clears everything drawn, and sets the buttons “Draw grid” and “Draw axes” back to their first state.</translation>
    </message>
    <message>
        <source>يختار اللون التالي للشبكة والمحاور من ستة عشر لونًا، ويظهر اللون على وجه الزر. وقبل أول ضغطة يكون وجه الزر أبيض، أما الشبكة والمحاور فتُرسمان بالأسود.</source>
        <translation>Picks the next of sixteen colours for the grid and the axes, and shows it on the button&apos;s face. Before the first press the face is white, while the grid and the axes are drawn in black.</translation>
    </message>
    <message>
        <source>يختار لونًا آخر للخلفية من الألوان الستة عشر؛ يبقى ما رُسم، وتصير الشبكة والمحاور كأنها لم تُرسم.</source>
        <translation>Picks another of the sixteen colours for the background; what was drawn stays, and the grid and the axes count as not drawn.</translation>
    </message>
    <message>
        <source>يغلق البرنامج فورًا دون سؤال، ولا يُحفظ شيء.</source>
        <translation>Closes the program at once, without asking; nothing is saved.</translation>
    </message>
    <message>
        <source>عدد عشري بالأرقام الغربية أو العربية الهندية أو الفارسية، والفاصلة العشرية نقطة أو «٫»</source>
        <translation>A decimal number in Western, Arabic-Indic or Persian digits, with a point or “٫” as the decimal separator</translation>
    </message>
    <message>
        <source>إشارة قبل العدد: + أو - أو −</source>
        <translation>A sign before the number: + or - or −</translation>
    </message>
    <message>
        <source>الأس العشري</source>
        <translation>Scientific notation</translation>
    </message>
    <message>
        <source>العمليات + − × ÷ * / ^ والأقواس</source>
        <translation>The operations + − × ÷ * / ^ and brackets</translation>
    </message>
    <message>
        <source>العدد π، ويُكتب أيضًا «ط»</source>
        <translation>The number π, also written “ط”</translation>
    </message>
    <message>
        <source>الجذر التربيعي √ قبل العدد أو القوس</source>
        <translation>The square root √ before a number or a bracket</translation>
    </message>
    <message>
        <source>الضرب دون علامة بين عدد و π أو √ أو قوس</source>
        <translation>Multiplication without a sign between a number and π, √ or a bracket</translation>
    </message>
    <message>
        <source>إشارة سالبة قبل القوس أو الجذر</source>
        <translation>A minus sign before a bracket or a root</translation>
    </message>
    <message>
        <source>ولا تُقبل الفاصلة «,» أو «،» فاصلةً عشرية، فهذا ليس عددًا</source>
        <translation>A comma “,” or “،” is not a decimal separator, so this is not a number</translation>
    </message>
    <message>
        <source>«%1»</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>الدوال</source>
        <translation>Functions</translation>
    </message>
    <message>
        <source>في اللوحة على يسار النافذة قسم لكل دالة: عنوانها، ثم صيغتها مكتوبةً وفيها خانات صغيرة مكان معاملاتها، ثم سطر مجالها. «د (س)» هي الدالة و«س» هو المتغير. تُقرأ الصيغ من اليمين إلى اليسار، وتظهر الخانات هنا بقيمها عند بدء البرنامج.</source>
        <translation>The control panel has a section for each function: its heading, then its formula, written out with small boxes in place of its coefficients, then the line of its domain. f(x) is the function and x the variable. The formulas read from left to right; the boxes are shown here with their values when the program starts.</translation>
    </message>
    <message>
        <source>المجال: %1 %2، و%3 %4. تُحسب الدالة من بدايته إلى نهايته كل %5 من س، وتُرسم كل نقطة نقطةً غليظة.</source>
        <translation>Domain: %1 %2, and %3 %4. The function is computed from the start of the domain to its end every %5 of x, and each point is drawn as a thick dot.</translation>
    </message>
    <message>
        <source>الزر %1 بجانب الصيغة: %2. والزر %3 تحته: %4، فيُرسم المنحنى التالي باللون الجديد ويظهر اللون على وجه الزر. وقبل أول ضغطة يكون وجه الزر أبيض، أما المنحنى فيُرسم بالأسود.</source>
        <translation>The %1 button beside the formula: %2. The %3 button below it: %4, so the next curve is drawn in the new colour, which shows on the button&apos;s face. Before the first press the face is white, while the curve is drawn in black.</translation>
    </message>
    <message>
        <source>إذا تعذّر حساب الدالة عند نقطة ظهرت رسالة تبيّن السبب والخانة أو قيمة س، وبقي ما رُسم قبلها. الضغط على «رسم» مرتين يرسم المنحنى نفسه مرتين، ومنحنيات الدوال المختلفة تبقى معًا في الرسم.</source>
        <translation>If the function cannot be computed at a point, a message gives the reason and the box or the value of x, and what was drawn before stays. Pressing “Draw” twice draws the same curve twice, and the curves of different functions stay together in the drawing.</translation>
    </message>
    <message>
        <source>ما رُسم</source>
        <translation>What was drawn</translation>
    </message>
    <message>
        <source>بعد كل رسم يظهر أعلى منطقة الرسم تنبيه قصير لبضع ثوانٍ، ويقرؤه قارئ الشاشة أيضًا: الدالة بقيم معاملاتها وعدد النقاط التي رُسمت وكم منها خارج العرض، وكم نقطة تُركت لأن الدالة لا قيمة لها عندها ولماذا. وإذا لم يُرسم شيء ذكر السبب:</source>
        <translation>After each Draw a short notice shows at the top of the drawing area for a few seconds, and a screen reader reads it too: the function with the values of its coefficients, how many points were drawn and how many of them lie outside the view, and how many points were left out because the function has no value there, and why. If nothing was drawn, it says why:</translation>
    </message>
    <message>
        <source>بداية المجال أكبر من نهايته، والبداية هي الخانة اليمنى في سطر المجال؛</source>
        <translation>the start of the domain is greater than its end (the start is the first box of the domain line);</translation>
    </message>
    <message>
        <source>لا قيمة للدالة عند أي نقطة من المجال؛</source>
        <translation>the function has no value at any point of the domain;</translation>
    </message>
    <message>
        <source>المنحنى كله خارج العرض، ويذكر التنبيه حينئذ من أين إلى أين تمتد قيم ص؛ فحرّك العرض أو صغّره لتراه.</source>
        <translation>the whole curve lies outside the view, and the notice then says from where to where the values of y run; move the view or zoom out to see it.</translation>
    </message>
    <message>
        <source>الأس الكسري لأساس سالب: إذا كان الأس كسرًا مقامه عدد فردي حتى %1، مثل %2 أو %3 أو %4 أو %5 أو %6، أُخذ الجذر الحقيقي كما في الكتاب المدرسي: %7، و%8، و%9. ويُكتب الأس كسرًا (%2) لا عددًا عشريًا مقرّبًا (%10). أما أي أس كسري آخر لأساس سالب، مثل %11 أو %12، فلا قيمة حقيقية له، فتُترك تلك النقاط ويذكرها التنبيه، وكذلك الصفر مرفوعًا إلى أس سالب.</source>
        <translation>A fractional power of a negative base: when the exponent is a fraction whose denominator is an odd number up to %1, such as %2, %3, %4, %5 or %6, the real root is taken, as in the textbook: %7, %8 and %9. Write the exponent as a fraction (%2), not as a rounded decimal (%10). Any other fractional power of a negative base, such as %11 or %12, has no real value: those points are left out and the notice says so, as it does for zero raised to a negative power.</translation>
    </message>
    <message>
        <source>وفي الدالة الكسرية إذا وقعت س على القطب تمامًا تابع الرسم من س + 1، فلا يُرسم ما بينهما من المجال، ويذكر التنبيه ذلك الجزء.</source>
        <translation>For the rational function, when x falls exactly on the pole the Draw goes on from x + 1: the part of the domain in between is not drawn, and the notice names it.</translation>
    </message>
    <message>
        <source>مركز العرض</source>
        <translation>Centre of the view</translation>
    </message>
    <message>
        <source>تعرض منطقة الرسم نحو خمس وحدات من س وخمس من ص على كل جانب من مركز العرض. في الصف الثاني من أعلى اللوحة خانتان بلا عنوان: اليمنى %1 %2، واليسرى %3 %4.</source>
        <translation>The drawing area shows about five units of x and five of y on each side of the centre of the view. The second row from the top of the panel holds two boxes without a label: %1 %2, and %3 %4.</translation>
    </message>
    <message>
        <source>لا يتغير العرض وأنت تكتب فيهما: يأخذ المركز الجديد مكانه عند الضغطة التالية على %1 أو %2، وإلى ذلك الحين تُرسم المنحنيات في العرض السابق. وأول ضغطة على %2 بعد تغيير المركز تمسح الرسم كله قبل أن ترسم المحورين.</source>
        <translation>The view does not change while you type in them: the new centre takes effect at the next press of %1 or %2, and until then the curves are drawn in the previous view. The first press of %2 after the centre changed clears the whole drawing before it draws the axes.</translation>
    </message>
    <message>
        <source>أزرار أعلى اللوحة</source>
        <translation>Buttons at the top of the panel</translation>
    </message>
    <message>
        <source>%1: %2. %3</source>
        <translation>%1: %2. %3</translation>
    </message>
    <message>
        <source>إذا وقفت بالمؤشر على أي زر ظهر وصف قصير لما يفعله. وإذا مررت بالمؤشر فوق منطقة الرسم ظهرت إحداثيات النقطة التي تحته في ركن المنطقة، ولا تدخل في الرسم المنسوخ أو المحفوظ أو المطبوع. وبالزر الأيمن للفأرة فوق منطقة الرسم تظهر قائمة التراجع والإعادة والنسخ والحفظ والطباعة والتكبير والمساعدة.</source>
        <translation>Rest the pointer on any button to see a short description of what it does. Move the pointer over the drawing area to see the coordinates of the point under it in a corner of the area; they are not part of the copied, saved or printed picture. The right mouse button over the drawing area opens a menu with undo, redo, copy, save, print, zoom and help.</translation>
    </message>
    <message>
        <source>عجلة الفأرة فوق منطقة الرسم تكبّر الرسم وتصغّره حول المؤشر، والسحب بالزر الأيسر يحرّكه، والنقر المزدوج يعيده إلى عرضه الأصلي. وبعد النقر على منطقة الرسم تحرّكه مفاتيح الأسهم، وتعمل عليه اختصارات التكبير والتصغير والعرض الأصلي المذكورة أدناه. وإذا كبُرت النافذة كبُر الرسم معها ليملأها.</source>
        <translation>The mouse wheel over the drawing area zooms in and out around the pointer, dragging with the left button moves the drawing, and a double click brings back the original view. After a click on the drawing area the arrow keys move it, and the zoom and original view shortcuts listed below work on it. When the window grows, the drawing grows with it to fill it.</translation>
    </message>
    <message>
        <source>كتابة الأعداد في الخانات</source>
        <translation>Writing numbers in the boxes</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>، </source>
        <comment>between examples</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>اختصارات لوحة المفاتيح</source>
        <translation>Keyboard shortcuts</translation>
    </message>
    <message>
        <source>%1: «%2»، %3.</source>
        <translation>%1 — “%2”: %3.</translation>
    </message>
    <message>
        <source>داخل الخانة ينسخ %1 ما حُدِّد من نصها، وإن لم يُحدَّد شيء نسخ الرسم؛ ويتراجع %2 عن الكتابة فيها.</source>
        <translation>In a box, %1 copies the selected text, or the picture when nothing is selected, and %2 undoes the typing in it.</translation>
    </message>
    <message>
        <source>%1 و%2: الانتقال إلى الخانة أو الزر التالي أو السابق؛ و%3: الضغط على الزر الذي عليه التركيز.</source>
        <translation>%1 and %2: move to the next or previous box or button; %3: press the button that has the focus.</translation>
    </message>
    <message>
        <source>%1 و%2 أو عجلة الفأرة في خانة من خانات الدوال: تزيد قيمتها أو تنقصها واحدًا، ومع %3 عُشرًا، ومع %4 جزءًا من مئة. وما دامت خانة من خانات دالة في التركيز وكل خاناتها أعداد، يظهر منحناها بقيمها الحالية متقطعًا فوق الرسم، ومعه سطر يقول كيف ينتج من منحناها الأصلي، ولا يدخل الرسم حتى يُضغط «رسم». يوقف ذلك «معاينة المنحنى أثناء الكتابة» في قائمة منطقة الرسم، ويُبقي «إظهار المنحنى السابق» فيها المنحنى السابق لكل دالة باهتًا للمقارنة حتى المسح.</source>
        <translation>%1 and %2, or the mouse wheel, in a box of a function: raise or lower its value by one, by a tenth with %3, and by a hundredth with %4. While a box of a function has the focus and all of its boxes hold numbers, its curve with its current values shows dashed over the drawing, with a line that says how it comes from its basic curve; it is not part of the drawing until “Draw” is pressed. “Preview the curve while typing” in the drawing area&apos;s menu turns this off, and “Show the previous curve” keeps each function&apos;s previous curve faded, for comparison, until the drawing is cleared.</translation>
    </message>
    <message>
        <source>«تحدٍّ: طابق المنحنى» في قائمة منطقة الرسم يرسم بالرمادي منحنى دالة معاملاتها مخفية، ويكتب فوق الرسم رقم التحدي: الرقم نفسه يعطي المنحنى نفسه على كل جهاز، فيمكن أن يكتبه المعلم لطلابه. تُكتب المعاملات في خانات الدالة المذكورة ثم يُضغط «تحقق»: تُقبل الصيغ المتكافئة، وإن لم يتطابق المنحنيان قيل أيّ خصائصه صحيحة (الرأس أو المركز، خطا التقارب، الاتجاه، التمدد). «الحل» يعرض المعاملات، و«إنهاء التحدي» يزيل المنحنى الرمادي.</source>
        <translation>“Challenge: match the curve” in the drawing area&apos;s menu draws in grey the curve of a function whose coefficients are hidden, and writes the challenge number over the drawing: the same number gives the same curve on every computer, so a teacher can give it to the class. Type the coefficients in the boxes of the function named, then press “Check”: equivalent formulas are accepted, and when the curves do not match you are told which of its features are right (vertex or centre, asymptotes, direction, stretch). “Solution” shows the coefficients, and “End challenge” removes the grey curve.</translation>
    </message>
    <message>
        <source>مع «توقّع الرأس قبل الرسم» يُنقر حيث يُتوقع رأس المنحنى (أو مركز تماثله) قبل الضغط على «رسم»، فيظهر الرأس الحقيقي بجانب التوقع والمسافة بينهما.</source>
        <translation>With “Predict the vertex before drawing”, click where you expect the vertex of the curve (or its centre of symmetry) before pressing “Draw”: the real vertex then shows beside your guess, with the distance between them.</translation>
    </message>
    <message>
        <source>حول البرنامج</source>
        <translation>About the program</translation>
    </message>
    <message>
        <source>مع «شبكة تملأ العرض» في قائمة منطقة الرسم تمتدّ الشبكة، ما دامت مرسومة، على منطقة الرسم كلها بخطوط فاتحة عند أرقام المحورين، مهما كُبّر العرض أو صُغّر أو حُرّك.</source>
        <translation>With “Grid filling the view” in the drawing area&apos;s menu, the grid, while it is drawn, runs across the whole drawing area in light lines at the numbers of the axes, however the view is zoomed in, zoomed out or moved.</translation>
    </message>
    <message>
        <source>تقبل كل خانة عددًا أو عبارة حسابية، وتُقرأ الخانة من جديد كلما احتاج إليها الرسم. وأنت تكتب في الخانة يتحرك النص داخلها ليظهر موضع الكتابة، وتبقى الخانة في مكانها لا تغطي ما يجاورها. وإذا وقفت بالمؤشر على صيغة ظهرت بالقيم المكتوبة في خاناتها:</source>
        <translation>Each box takes a number or an arithmetic expression, and is read again whenever the drawing needs it. While you type, the text moves inside the box to show where you write, and the box stays in its place without covering its neighbours. Rest the pointer on a formula to see it with the values written in its boxes:</translation>
    </message>
    <message>
        <source>ويكتب البرنامج النقطة (س، ص) بالإحداثي السيني أولًا في اتجاه قراءة الترميز المختار: من اليمين في الترميزات التي تُقرأ صيغها من اليمين، ومن اليسار في ترميزي «الخليج» و«المغرب العربي»، وكذلك الفترة. ويُكتب العدد الدقيق عددًا صحيحًا أو كسرًا عشريًا منتهيًا أو كسرًا مثل ١/٣، وغيره تقريبًا بعشرة أرقام معنوية بعد العلامة ≈، وتبقى إشارة السالب على يسار أرقامه في كل اتجاه.</source>
        <translation>The program writes a point (x, y) with x first, from the left, as English reads; in Arabic it follows the notation chosen: from the right in the notations whose formulas read from the right, from the left in the Gulf and Maghreb notations, and so for intervals. An exact number is written whole, as a terminating decimal or as a fraction such as 1/3; any other approximately, to ten significant digits after ≈; the minus sign stays to the left of its digits in every direction.</translation>
    </message>
    <message>
        <source>%1 ينقل التركيز من اللوحة إلى منطقة الرسم ثم يعيده إلى حيث كان، و%2 أو زر القائمة يفتح قائمة ما عليه التركيز، وقائمة منطقة الرسم من الأزرار.</source>
        <translation>%1 moves the focus from the panel to the drawing area and back to where it was; %2 or the Menu key opens the menu of what has the focus, and the drawing area&apos;s menu from a button.</translation>
    </message>
    <message>
        <source>النقر على منحنى مرسوم أو قربه، أو %1 في منطقة الرسم لآخر منحنى رُسم، يتتبّعه: تقف علامة على أقرب نقطة رُسمت منه، ويكتب مربع الإحداثيات س وص تلك النقطة كما حسبهما الرسم. السهمان الأيمن والأيسر ينقلانها عمود نقاط من الشاشة (ومع %2 عشرة، ومع %3 وحدة كاملة من س)، و%4 و%5 إلى أول المنحنى وآخره، والسهمان الأعلى والأسفل إلى النقطة المهمة التالية أو السابقة (الرأس أو المركز ونقاط التقاطع والقيم القصوى ونقاط الانقلاب وجوار خط التقارب الرأسي) ويُذكر اسمها، و%6 أو Page Up إلى المنحنى التالي وPage Down إلى السابق، و%7 ينهي التتبّع.</source>
        <translation>A click on or near a drawn curve, or %1 in the drawing area for the last curve drawn, traces it: a mark stands on the nearest point drawn, and the coordinates box writes the x and y of that point as the Draw computed them. The left and right arrows move the mark by a pixel column of the screen (ten with %2, a whole unit of x with %3), %4 and %5 to the start and the end of the curve, the up and down arrows to the next or previous key point (the vertex or centre, the intercepts, the extrema, the points of inflection, beside a vertical asymptote), which is named, %6 or Page Up to the next curve and Page Down to the previous one, and %7 ends the trace.</translation>
    </message>
    <message>
        <source>«النطق» في قائمة منطقة الرسم يقرأ بصوت سطح المكتب نتيجة كل رسم وكل تنبيه، والتراجع والإعادة، والقيمة عند س، وكل خطوة من تتبّع المنحنى، وسطر التحويل بعد أن تهدأ كتابة المعامل. يعمل من تلقاء نفسه ما دام قارئ شاشة يعمل، ويبقى البرنامج كما هو إن لم يكن في النظام صوت.</source>
        <translation>«النطق» (Speech) in the drawing area&apos;s menu reads aloud, in the desktop&apos;s voice, the result of every Draw and every notice, undo and redo, the value at an x, each step of a curve&apos;s trace, and the transformation line once the typing of a coefficient rests. It is on by itself while a screen reader runs, and the program works as before where the system has no voice.</translation>
    </message>
    <message>
        <source>مع «صوت المنحنى» في قائمة منطقة الرسم تُسمع كل نقطة يقف عليها التتبّع: نغمة قصيرة تعلو مع ص وتنتقل من الأذن اليسرى إلى اليمنى مع س، أخشن تحت محور السينات، ومعها نقرة عند النقطة المهمة؛ و%1 في منطقة الرسم يُسمع المنحنى كله من يسار العرض إلى يمينه في ثلاث ثوانٍ، صامتًا حيث لا نقطة منه في العرض. ويكون مشغّلًا من تلقاء نفسه مع قارئ الشاشة.</source>
        <translation>With «صوت المنحنى» (Curve sound) in the drawing area&apos;s menu every point the trace stands on is heard: a short note that rises with y and moves from the left ear to the right with x, harsher below the x axis, with a click at a key point; %1 in the drawing area plays the whole curve from the left of the view to its right in three seconds, silent where none of it is in view. It is on by itself while a screen reader runs.</translation>
    </message>
</context>
<context>
    <name>KeyFeatures</name>
    <message>
        <source>لا قيمة حقيقية للدالة عند أي عدد س، فلا منحنى لها</source>
        <translation>The function has no real value at any number x, so it has no curve</translation>
    </message>
    <message>
        <source>الدالة ثابتة، ومنحناها مستقيم أفقي: د(س) = %1</source>
        <translation>The function is constant and its curve is a horizontal line: f(x) = %1</translation>
    </message>
    <message>
        <source>المنحنى مستقيم: د(س) = %1</source>
        <translation>The curve is a straight line: f(x) = %1</translation>
    </message>
    <message>
        <source>المنحنى قطع مكافئ</source>
        <translation>The curve is a parabola</translation>
    </message>
    <message>
        <source>المنحنى منحنى دالة من الدرجة الثالثة</source>
        <translation>The curve is the curve of a cubic function</translation>
    </message>
    <message>
        <source>المنحنى قطع زائد</source>
        <translation>The curve is a hyperbola</translation>
    </message>
    <message>
        <source>المنحنى نصفا مستقيمين يلتقيان في الرأس</source>
        <translation>The curve is two half-lines meeting at the vertex</translation>
    </message>
    <message>
        <source>المنحنى منحنى قوة أسها %1</source>
        <translation>The curve is the curve of a power with exponent %1</translation>
    </message>
    <message>
        <source>المنحنى منحنى كثيرة حدود من الدرجة %1</source>
        <translation>The curve is the curve of a polynomial of degree %1</translation>
    </message>
    <message>
        <source>الدالة مجموع قوى للمتغير س، ليست أسسها كلها أعدادًا صحيحة موجبة</source>
        <translation>The function is a sum of powers of x whose exponents are not all positive whole numbers</translation>
    </message>
    <message>
        <source>%1، لأن %2</source>
        <translation>%1, because %2</translation>
    </message>
    <message>
        <source> و</source>
        <comment>between the reasons a curve is what it is</comment>
        <translation> and </translation>
    </message>
    <message>
        <source>%1: د(س) = %2</source>
        <translation>%1: f(x) = %2</translation>
    </message>
    <message>
        <source>، </source>
        <comment>between the items of a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>مجال التعريف: %1</source>
        <translation>Domain: %1</translation>
    </message>
    <message>
        <source>المجال المرسوم: %1</source>
        <translation>Interval drawn: %1</translation>
    </message>
    <message>
        <source>المنحنى على محور السينات: د(س) = ٠ لكل س من مجال التعريف.</source>
        <translation>The curve lies on the x-axis: f(x) = 0 for every x in the domain.</translation>
    </message>
    <message>
        <source>لا يقطع المنحنى محور السينات.</source>
        <translation>The curve does not cross the x-axis.</translation>
    </message>
    <message>
        <source>يقطع المنحنى محور السينات في %1</source>
        <translation>The curve crosses the x-axis at %1</translation>
    </message>
    <message>
        <source>يقطع المنحنى محور الصادات في %1</source>
        <translation>The curve crosses the y-axis at %1</translation>
    </message>
    <message>
        <source>لا يقطع المنحنى محور الصادات، فالعدد ٠ ليس من مجال التعريف.</source>
        <translation>The curve does not cross the y-axis, since 0 is not in the domain.</translation>
    </message>
    <message>
        <source>الرأس: %1</source>
        <translation>Vertex: %1</translation>
    </message>
    <message>
        <source>مركز التناظر: %1</source>
        <translation>Centre of symmetry: %1</translation>
    </message>
    <message>
        <source>محور التناظر: %1</source>
        <translation>Axis of symmetry: %1</translation>
    </message>
    <message>
        <source>محورا التناظر: %1</source>
        <translation>Axes of symmetry: %1</translation>
    </message>
    <message>
        <source>ليس للمنحنى محور تناظر ولا مركز تناظر.</source>
        <translation>The curve has neither an axis nor a centre of symmetry.</translation>
    </message>
    <message>
        <source>نقطة الانقلاب: %1</source>
        <translation>Point of inflection: %1</translation>
    </message>
    <message>
        <source>نقاط الانقلاب: %1</source>
        <translation>Points of inflection: %1</translation>
    </message>
    <message>
        <source>خط تقارب رأسي: %1</source>
        <translation>Vertical asymptote: %1</translation>
    </message>
    <message>
        <source>خط تقارب أفقي: %1</source>
        <translation>Horizontal asymptote: %1</translation>
    </message>
    <message>
        <source>خط تقارب مائل: %1</source>
        <translation>Oblique asymptote: %1</translation>
    </message>
    <message>
        <source>%1 عند %2</source>
        <comment>an asymptote towards an infinity</comment>
        <translation>%1 as x tends to %2</translation>
    </message>
    <message>
        <source>ليس للمنحنى خطوط تقارب.</source>
        <translation>The curve has no asymptotes.</translation>
    </message>
    <message>
        <source>المدى: %1</source>
        <translation>Range: %1</translation>
    </message>
    <message>
        <source> وعلى </source>
        <comment>between intervals</comment>
        <translation> and on </translation>
    </message>
    <message>
        <source>الدالة متزايدة على %1</source>
        <translation>The function is increasing on %1</translation>
    </message>
    <message>
        <source>الدالة متناقصة على %1</source>
        <translation>The function is decreasing on %1</translation>
    </message>
    <message>
        <source>الدالة ثابتة على %1</source>
        <translation>The function is constant on %1</translation>
    </message>
    <message>
        <source>ليس للدالة قيم قصوى.</source>
        <translation>The function has no extreme values.</translation>
    </message>
    <message>
        <source>قيمة عظمى مطلقة %1 عند س = %2%3</source>
        <translation>Absolute maximum %1 at x = %2%3</translation>
    </message>
    <message>
        <source>قيمة عظمى محلية %1 عند س = %2%3</source>
        <translation>Local maximum %1 at x = %2%3</translation>
    </message>
    <message>
        <source>قيمة صغرى مطلقة %1 عند س = %2%3</source>
        <translation>Absolute minimum %1 at x = %2%3</translation>
    </message>
    <message>
        <source>قيمة صغرى محلية %1 عند س = %2%3</source>
        <translation>Local minimum %1 at x = %2%3</translation>
    </message>
    <message>
        <source>، عند طرف المجال</source>
        <translation>, at an end of the domain</translation>
    </message>
    <message>
        <source>الدالة زوجية: منحناها متماثل حول محور الصادات.</source>
        <translation>The function is even: its curve is symmetric about the y-axis.</translation>
    </message>
    <message>
        <source>الدالة فردية: منحناها متماثل حول نقطة الأصل.</source>
        <translation>The function is odd: its curve is symmetric about the origin.</translation>
    </message>
    <message>
        <source>الدالة زوجية وفردية معًا، فهي الدالة الصفرية.</source>
        <translation>The function is both even and odd, so it is the zero function.</translation>
    </message>
    <message>
        <source>الدالة ليست زوجية ولا فردية.</source>
        <translation>The function is neither even nor odd.</translation>
    </message>
    <message>
        <source>س</source>
        <translation>x</translation>
    </message>
    <message>
        <source>إشارة د′(س)</source>
        <translation>Sign of f′(x)</translation>
    </message>
    <message>
        <source>تغيّرات د(س)</source>
        <translation>Variations of f(x)</translation>
    </message>
    <message>
        <source>لا قيمة للدالة عند س = %1</source>
        <translation>the function has no value at x = %1</translation>
    </message>
    <message>
        <source>من س = %1 إلى س = %2 تبقى د(س) = %3</source>
        <translation>from x = %1 to x = %2, f(x) stays at %3</translation>
    </message>
    <message>
        <source>من س = %1 إلى س = %2 تتزايد د(س) من %3 إلى %4</source>
        <translation>from x = %1 to x = %2, f(x) increases from %3 to %4</translation>
    </message>
    <message>
        <source>من س = %1 إلى س = %2 تتناقص د(س) من %3 إلى %4</source>
        <translation>from x = %1 to x = %2, f(x) decreases from %3 to %4</translation>
    </message>
    <message>
        <source>من س = %1 إلى س = %2 تتزايد د(س)</source>
        <translation>from x = %1 to x = %2, f(x) increases</translation>
    </message>
    <message>
        <source>من س = %1 إلى س = %2 تتناقص د(س)</source>
        <translation>from x = %1 to x = %2, f(x) decreases</translation>
    </message>
    <message>
        <source>؛ </source>
        <comment>between the sentences of the table in words</comment>
        <translation>; </translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;تغيّرت بعد آخر رسم لهذه الدالة:&lt;/b&gt; %1. الخصائص هنا للقيم التي رُسم بها المنحنى، لا لما في الخانات الآن.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Changed since this function was last drawn:&lt;/b&gt; %1. The features here are those of the values the curve was drawn with, not of what the boxes hold now.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;توقف الرسم قبل أن يحتاج إلى %1، فلا تُعرف خصائص المنحنى.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The drawing stopped before it needed %1, so the features of the curve are not known.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>جدول التغيرات</source>
        <translation>Table of variations</translation>
    </message>
</context>
<context>
    <name>LessonFile</name>
    <message>
        <source>الحقل «%1» مفقود أو من نوع غير صحيح</source>
        <translation>the field “%1” is missing or of the wrong type</translation>
    </message>
    <message>
        <source>قيمة الحقل «%1» خارج المدى المسموح</source>
        <translation>the value of the field “%1” is out of the allowed range</translation>
    </message>
    <message>
        <source>الملف أكبر مما يكون عليه درس، والحد %1 ميغابايت</source>
        <translation>the file is larger than a lesson can be; the limit is %1 MB</translation>
    </message>
    <message>
        <source>ليس نص درس سليمًا: النص تالف عند الموضع %1</source>
        <translation>this is not a sound lesson text: the text is damaged at position %1</translation>
    </message>
    <message>
        <source>حُفظ الدرس بإصدار أحدث من كورفيستا (صيغة الدرس %1، وهذا الإصدار يقرأ حتى %2)؛ افتحه بإصدار أحدث</source>
        <translation>the lesson was saved by a newer version of Korvesta (lesson format %1, and this version reads up to %2); open it with a newer version</translation>
    </message>
    <message>
        <source>ليس نص درس: النص سليم لكنه لا يحمل حقول درس</source>
        <translation>this is not a lesson: the text is sound, but it holds no lesson&apos;s fields</translation>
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
    <message>
        <source>لا يمكن رسم ما فيه من جديد: %1</source>
        <translation>what it holds cannot be drawn again: %1</translation>
    </message>
    <message>
        <source>تعذّر رسم الصورة من جديد: %1</source>
        <translation>The picture could not be drawn again: %1</translation>
    </message>
    <message>
        <source>تراجع</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>إعادة</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>%1. لا منحنى في الرسم.</source>
        <translation>%1. No curve in the picture.</translation>
    </message>
    <message>
        <source>%1. عدد المنحنيات في الرسم: %2.</source>
        <translation>%1. Curves in the picture: %2.</translation>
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
    <name>Notation</name>
    <message>
        <source>كما صُمّمت النافذة</source>
        <translation>As the window was designed</translation>
    </message>
    <message>
        <source>المشرق</source>
        <translation>Mashriq</translation>
    </message>
    <message>
        <source>الأردن وفلسطين</source>
        <translation>Jordan and Palestine</translation>
    </message>
    <message>
        <source>الخليج</source>
        <translation>Gulf</translation>
    </message>
    <message>
        <source>المغرب العربي</source>
        <translation>Maghreb</translation>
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
    <name>Overlays</name>
    <message>
        <source>رسم الشبكة</source>
        <translation>Draw grid</translation>
    </message>
    <message>
        <source>مسح الشبكة</source>
        <translation>Erase grid</translation>
    </message>
    <message>
        <source>رسم المحاور</source>
        <translation>Draw axes</translation>
    </message>
    <message>
        <source>مسح المحاور</source>
        <translation>Erase axes</translation>
    </message>
</context>
<context>
    <name>PictureCommands</name>
    <message>
        <source>تراجع</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>يلغي آخر عملية على الرسم (رسم منحنى أو الشبكة أو المحاور أو المسح أو تغيير لون)، فيعود الرسم والأزرار كما كانت قبلها</source>
        <translation>undoes the last operation on the drawing (drawing a curve, the grid or the axes, clearing, or a change of colour), so the drawing and the buttons return to how they were before it</translation>
    </message>
    <message>
        <source>إعادة</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>يعيد آخر عملية أُلغيت بالتراجع</source>
        <translation>redoes the last operation that was undone</translation>
    </message>
    <message>
        <source>نسخ الرسم</source>
        <translation>Copy picture</translation>
    </message>
    <message>
        <source>ينسخ الرسم إلى الحافظة صورةً تُلصق في برامج أخرى</source>
        <translation>copies the drawing to the clipboard as a picture to paste into other programs</translation>
    </message>
    <message>
        <source>حفظ الرسم كصورة…</source>
        <translation>Save picture as…</translation>
    </message>
    <message>
        <source>يحفظ الرسم في ملف صورة: PNG بدقة الشاشة أو ضعفها أو أربعة أضعافها، أو JPEG أو BMP، أو رسمًا متجهًا SVG</source>
        <translation>saves the drawing to an image file: PNG at the screen&apos;s resolution, twice or four times it, JPEG or BMP, or an SVG vector drawing</translation>
    </message>
    <message>
        <source>طباعة…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>يطبع الرسم على ورقة أو في ملف PDF</source>
        <translation>prints the drawing on paper or to a PDF file</translation>
    </message>
    <message>
        <source>ورقة عمل…</source>
        <translation>Worksheet…</translation>
    </message>
    <message>
        <source>يطبع ورقة عمل على ورقة A4 بالمقياس الحقيقي، فيها سطور للاسم والصف والتاريخ والمحوران مرقّمان وصيغ الدوال: الرسم كما هو، أو شبكة فارغة يرسم عليها الطالب، أو ورقة الحل</source>
        <translation>prints a worksheet on A4 paper at true scale, with lines for the name, the class and the date, numbered axes and the formulas of the functions: the drawing as it is, a blank grid for the student to draw on, or the answer sheet</translation>
    </message>
    <message>
        <source>حفظ الدرس</source>
        <translation>Save lesson</translation>
    </message>
    <message>
        <source>يحفظ الدرس في ملف: نصوص المربعات والألوان والرسم كما هو والتكبير والتحريك، ليُفتح ثانيةً كما كان</source>
        <translation>saves the lesson to a file: the texts of the boxes, the colours, the drawing as it is, the zoom and the panning, to be opened again as it was</translation>
    </message>
    <message>
        <source>فتح درس</source>
        <translation>Open lesson</translation>
    </message>
    <message>
        <source>يفتح درسًا محفوظًا فيعود كل شيء كما حُفظ: نصوص المربعات والألوان والرسم والتكبير والتحريك</source>
        <translation>opens a saved lesson, and everything comes back as it was saved: the texts of the boxes, the colours, the drawing, the zoom and the panning</translation>
    </message>
    <message>
        <source>خصائص الدالة</source>
        <translation>Key features</translation>
    </message>
    <message>
        <source>يعرض خصائص كل منحنى مرسوم كما رُسم: مجال التعريف ونقاط التقاطع مع المحورين والرأس أو المركز ومحور التناظر وخطوط التقارب والمدى والتزايد والتناقص والقيم القصوى والزوجية وجدول التغيرات</source>
        <translation>shows the features of every curve drawn, as it was drawn: domain, intercepts with the axes, vertex or centre and axis of symmetry, asymptotes, range, where it increases and decreases, extrema, parity and the table of variations</translation>
    </message>
    <message>
        <source>جدول القيم</source>
        <translation>Table of values</translation>
    </message>
    <message>
        <source>يحسب قيم دالة من بداية وبخطوة وعدد تختارها، كما يحسبها الرسم، وينسخ الجدول إلى الحافظة</source>
        <translation>computes the values of a function from a start, with a step and a count of your choice, as the drawing computes them, and copies the table to the clipboard</translation>
    </message>
    <message>
        <source>قيمة عند س…</source>
        <translation>Value at x…</translation>
    </message>
    <message>
        <source>يسأل عن قيمة س (عدد أو عملية حسابية) ويعرض ص عندها لكل منحنى مرسوم كما حسبها الرسم، أو «غير معرّفة» أو «خارج المجال»</source>
        <translation>asks for a value of x (a number or an arithmetic expression) and shows y there for every curve drawn, as the drawing computed it, or “undefined” or “outside the domain”</translation>
    </message>
    <message>
        <source>تكبير</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>يكبّر الرسم مرتين حول وسط منطقة الرسم</source>
        <translation>doubles the size of the drawing around the middle of the drawing area</translation>
    </message>
    <message>
        <source>تصغير</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>يصغّر الرسم إلى النصف حول وسط منطقة الرسم</source>
        <translation>halves the size of the drawing around the middle of the drawing area</translation>
    </message>
    <message>
        <source>العرض الأصلي</source>
        <translation>Original view</translation>
    </message>
    <message>
        <source>يعيد الرسم إلى عرضه الأصلي قبل كل تكبير وتحريك، وكذلك النقر المزدوج على منطقة الرسم</source>
        <translation>brings the drawing back to its original view, before any zoom or panning; a double click on the drawing area does the same</translation>
    </message>
    <message>
        <source>مساعدة</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>يفتح هذه المساعدة</source>
        <translation>opens this help</translation>
    </message>
    <message>
        <source>حول كورفيستا</source>
        <translation>About Korvesta</translation>
    </message>
    <message>
        <source>يعرض إصدار البرنامج ورخصته</source>
        <translation>shows the program&apos;s version and licence</translation>
    </message>
    <message>
        <source>انهاء</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>ينهي البرنامج في الحال كزر «انهاء»، ولو في أثناء الرسم</source>
        <translation>ends the program at once, as the “Exit” button does, even while drawing</translation>
    </message>
    <message>
        <source>استعادة الرسم السابق</source>
        <translation>Restore previous drawing</translation>
    </message>
    <message>
        <source>يعيد ما كان في النافذة حين انتهى البرنامج آخر مرة، ولو انتهى فجأة: الرسم والمربعات والألوان والتكبير والتحريك</source>
        <translation>Brings back what the window held when the program last ended, even suddenly: the drawing, the boxes, the colours, the zoom and the move</translation>
    </message>
</context>
<context>
    <name>PictureFiles</name>
    <message>
        <source>صورة PNG بدقة الشاشة (*.png)</source>
        <translation>PNG image at the screen&apos;s resolution (*.png)</translation>
    </message>
    <message>
        <source>صورة PNG بضعف دقة الشاشة (*.png)</source>
        <translation>PNG image at twice the screen&apos;s resolution (*.png)</translation>
    </message>
    <message>
        <source>صورة PNG بأربعة أضعاف دقة الشاشة (*.png)</source>
        <translation>PNG image at four times the screen&apos;s resolution (*.png)</translation>
    </message>
    <message>
        <source>صورة JPEG (*.jpg *.jpeg)</source>
        <translation>JPEG image (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>صورة BMP (*.bmp)</source>
        <translation>BMP image (*.bmp)</translation>
    </message>
    <message>
        <source>رسم متجه SVG (*.svg)</source>
        <translation>SVG vector drawing (*.svg)</translation>
    </message>
    <message>
        <source>المجلد:</source>
        <translation>Folder:</translation>
    </message>
    <message>
        <source>اسم الملف:</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>حفظ</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>فتح</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>إلغاء</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>المجلد الذي يحويه غير موجود</source>
        <translation>the folder that would hold it does not exist</translation>
    </message>
    <message>
        <source>يوجد مجلد بهذا الاسم</source>
        <translation>there is a folder with this name</translation>
    </message>
    <message>
        <source>القرص الذي يحويه للقراءة فقط</source>
        <translation>the disk that holds it is read-only</translation>
    </message>
    <message>
        <source>لا مساحة كافية على القرص</source>
        <translation>there is not enough space on the disk</translation>
    </message>
    <message>
        <source>لا يُسمح بالكتابة في هذا المجلد</source>
        <translation>writing in this folder is not allowed</translation>
    </message>
    <message>
        <source>تعذّرت الكتابة فيه</source>
        <translation>it could not be written</translation>
    </message>
    <message>
        <source>في آخر اسم الملف أو قبل امتداده مسافة؛ احذفها</source>
        <translation>there is a space at the end of the file name or just before its extension; remove it</translation>
    </message>
    <message>
        <source>اسم الملف أطول مما يسمح به نظام الملفات: %1 بايت، والحد %2؛ اختر اسمًا أقصر</source>
        <translation>the file name is longer than the file system allows: %1 bytes, and the limit is %2; choose a shorter name</translation>
    </message>
    <message>
        <source>تعذّر حفظ الرسم في الملف «%1»: %2. بقي الملف كما كان، ولم يتغيّر شيء في الرسم.</source>
        <translation>Could not save the picture to the file “%1”: %2. The file is as it was, and nothing changed in the drawing.</translation>
    </message>
    <message>
        <source>تعذّر حفظ الرسم في الملف «%1»: %2. لم يتغيّر شيء في الرسم.</source>
        <translation>Could not save the picture to the file “%1”: %2. Nothing changed in the drawing.</translation>
    </message>
    <message>
        <source>تعذّر فتح الدرس «%1»: %2. لم يتغيّر شيء في الرسم.</source>
        <translation>Could not open the lesson “%1”: %2. Nothing changed in the drawing.</translation>
    </message>
    <message>
        <source>تعذّر حفظ الدرس في الملف «%1»: %2. بقي الملف كما كان، ولم يتغيّر شيء في الرسم.</source>
        <translation>Could not save the lesson to the file “%1”: %2. The file is as it was, and nothing changed in the drawing.</translation>
    </message>
    <message>
        <source>تعذّر حفظ الدرس في الملف «%1»: %2. لم يتغيّر شيء في الرسم.</source>
        <translation>Could not save the lesson to the file “%1”: %2. Nothing changed in the drawing.</translation>
    </message>
    <message>
        <source>درس كورفيستا (*.%1)</source>
        <translation>Korvesta lesson (*.%1)</translation>
    </message>
    <message>
        <source>تعذّرت طباعة الرسم في الملف «%1»: %2. بقي الملف كما كان، ولم يتغيّر شيء في الرسم.</source>
        <translation>Could not print the picture to the file “%1”: %2. The file is as it was, and nothing changed in the drawing.</translation>
    </message>
    <message>
        <source>تعذّرت طباعة الرسم في الملف «%1»: %2. لم يتغيّر شيء في الرسم.</source>
        <translation>Could not print the picture to the file “%1”: %2. Nothing changed in the drawing.</translation>
    </message>
    <message>
        <source>تعذّر تحويل الرسم إلى هذا النوع من الصور</source>
        <translation>the picture could not be converted to this type of image</translation>
    </message>
</context>
<context>
    <name>PictureRender</name>
    <message>
        <source>و%1 منحنيات أخرى</source>
        <comment>two or more</comment>
        <translation>and %1 more curves</translation>
    </message>
    <message>
        <source>رسم من كورفيستا</source>
        <translation>A drawing made with Korvesta</translation>
    </message>
    <message>
        <source>الاسم: %1    الصف: %2    التاريخ: %2</source>
        <translation>Name: %1    Class: %2    Date: %2</translation>
    </message>
    <message>
        <source>ورقة عمل: ارسم منحنى كل دالة من الدوال الآتية</source>
        <translation>Worksheet: draw the curve of each of the following functions</translation>
    </message>
    <message>
        <source>ورقة عمل: الحل</source>
        <translation>Worksheet: answers</translation>
    </message>
    <message>
        <source>ورقة عمل</source>
        <translation>Worksheet</translation>
    </message>
    <message>
        <source>%1    المجال %2</source>
        <translation>%1    domain %2</translation>
    </message>
</context>
<context>
    <name>SessionKeeper</name>
    <message>
        <source>تعذّر حفظ الجلسة في الملف «%1»: %2</source>
        <translation>The session could not be kept in the file “%1”: %2</translation>
    </message>
</context>
<context>
    <name>Transformation</name>
    <message>
        <source>س</source>
        <translation>x</translation>
    </message>
    <message>
        <source>انسحاب أفقي %1 إلى اليمين</source>
        <translation>horizontal translation of %1 to the right</translation>
    </message>
    <message>
        <source>انسحاب أفقي %1 إلى اليسار</source>
        <translation>horizontal translation of %1 to the left</translation>
    </message>
    <message>
        <source>انسحاب رأسي %1 إلى الأعلى</source>
        <translation>vertical translation of %1 up</translation>
    </message>
    <message>
        <source>انسحاب رأسي %1 إلى الأسفل</source>
        <translation>vertical translation of %1 down</translation>
    </message>
    <message>
        <source>تمدد رأسي بمعامل %1</source>
        <translation>vertical stretch by a factor of %1</translation>
    </message>
    <message>
        <source>تضييق رأسي بمعامل %1</source>
        <translation>vertical compression by a factor of %1</translation>
    </message>
    <message>
        <source>انعكاس في محور السينات</source>
        <translation>reflection in the x-axis</translation>
    </message>
    <message>
        <source>تمدد أفقي بمعامل %1</source>
        <translation>horizontal stretch by a factor of %1</translation>
    </message>
    <message>
        <source>تضييق أفقي بمعامل %1</source>
        <translation>horizontal compression by a factor of %1</translation>
    </message>
    <message>
        <source>انعكاس في محور الصادات</source>
        <translation>reflection in the y-axis</translation>
    </message>
    <message>
        <source>انعكاس في محور الصادات (لا يغيّر المنحنى لأن %1)</source>
        <translation>reflection in the y-axis (which leaves the curve unchanged, since %1)</translation>
    </message>
    <message>
        <source>لا نقاط للمنحنى، لأن %1</source>
        <translation>The curve has no points, since %1</translation>
    </message>
    <message>
        <source>مستقيم أفقي ص = %1، لأن %2</source>
        <translation>A horizontal line y = %1, since %2</translation>
    </message>
    <message>
        <source>ص = %1</source>
        <translation>y = %1</translation>
    </message>
    <message>
        <source>المنحنى الأصلي %1 نفسه، دون تحويل</source>
        <translation>The parent curve %1 itself, with no transformation</translation>
    </message>
    <message>
        <source>%1، فالمنحنى هو الأصلي نفسه</source>
        <translation>%1, so the curve is the parent curve itself</translation>
    </message>
    <message>
        <source>من %1: %2</source>
        <translation>From %1: %2</translation>
    </message>
    <message>
        <source>الأس صفر</source>
        <translation>the exponent is zero</translation>
    </message>
    <message>
        <source>المعامل أمام القوس صفر</source>
        <translation>the coefficient before the brackets is zero</translation>
    </message>
    <message>
        <source>معامل س داخل القوس صفر</source>
        <translation>the coefficient of x inside the brackets is zero</translation>
    </message>
    <message>
        <source>البسط صفر</source>
        <translation>the numerator is zero</translation>
    </message>
    <message>
        <source>المعامل أمام القيمة المطلقة صفر</source>
        <translation>the coefficient before the absolute value is zero</translation>
    </message>
    <message>
        <source>معامل س داخل القيمة المطلقة صفر</source>
        <translation>the coefficient of x inside the absolute value is zero</translation>
    </message>
    <message>
        <source>الدرجة الأولى</source>
        <translation>degree 1</translation>
    </message>
    <message>
        <source>الدرجة الثانية</source>
        <translation>degree 2</translation>
    </message>
    <message>
        <source>الدرجة الثالثة</source>
        <translation>degree 3</translation>
    </message>
    <message>
        <source>الدرجة الرابعة</source>
        <translation>degree 4</translation>
    </message>
    <message>
        <source>الدرجة الخامسة</source>
        <translation>degree 5</translation>
    </message>
    <message>
        <source>الدرجة السادسة</source>
        <translation>degree 6</translation>
    </message>
    <message>
        <source>الدرجة السابعة</source>
        <translation>degree 7</translation>
    </message>
    <message>
        <source>الدرجة الثامنة</source>
        <translation>degree 8</translation>
    </message>
    <message>
        <source>الدرجة التاسعة</source>
        <translation>degree 9</translation>
    </message>
    <message>
        <source>الدرجة العاشرة</source>
        <translation>degree 10</translation>
    </message>
    <message>
        <source>الدرجة %1</source>
        <translation>degree %1</translation>
    </message>
    <message>
        <source>الدالة الصفرية: ص = %1</source>
        <translation>The zero function: y = %1</translation>
    </message>
    <message>
        <source>ليست كثيرة حدود، لأن الأس %1 ليس عددًا صحيحًا غير سالب: ص = %2</source>
        <translation>Not a polynomial, since the exponent %1 is not a non-negative whole number: y = %2</translation>
    </message>
    <message>
        <source>دالة ثابتة، كثيرة حدود من الدرجة صفر: ص = %1</source>
        <translation>A constant function, a polynomial of degree zero: y = %1</translation>
    </message>
    <message>
        <source>%1 (دالة خطية)</source>
        <translation>%1 (a linear function)</translation>
    </message>
    <message>
        <source>%1 (دالة تربيعية)</source>
        <translation>%1 (a quadratic function)</translation>
    </message>
    <message>
        <source>%1 (دالة تكعيبية)</source>
        <translation>%1 (a cubic function)</translation>
    </message>
    <message>
        <source>كثيرة حدود من %1، حدودها: ص = %2</source>
        <translation>A polynomial of %1, with the terms: y = %2</translation>
    </message>
    <message>
        <source>%1 وحدة</source>
        <comment>less than one unit</comment>
        <translation>%1 unit</translation>
    </message>
    <message numerus="yes">
        <source>%n وحدة</source>
        <comment>a whole number of units</comment>
        <translation>
            <numerusform>%n unit</numerusform>
            <numerusform>%n units</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 وحدة</source>
        <comment>between one and two units</comment>
        <translation>%1 units</translation>
    </message>
    <message>
        <source>%1 وحدة</source>
        <comment>more than two units, not whole</comment>
        <translation>%1 units</translation>
    </message>
    <message>
        <source>مستقيم أفقي ص = %1 ما عدا نقطته عند س = %2، لأن %3</source>
        <translation>A horizontal line y = %1 except its point at x = %2, since %3</translation>
    </message>
    <message>
        <source>نصف مستقيم أفقي ص = %1 حيث %2، لأن %3</source>
        <translation>A horizontal half-line y = %1 where %2, since %3</translation>
    </message>
    <message>
        <source>%1، ثم %2</source>
        <translation>%1, then %2</translation>
    </message>
</context>
<context>
    <name>VertexPrediction</name>
    <message>
        <source>س = %1، ص = %2</source>
        <translation>x = %1, y = %2</translation>
    </message>
</context>
<context>
    <name>korvesta::AxisNumbersOverlay</name>
    <message>
        <source>أرقام المحاور</source>
        <translation>Axis numbers</translation>
    </message>
    <message>
        <source>س</source>
        <translation>x</translation>
    </message>
    <message>
        <source>ص</source>
        <translation>y</translation>
    </message>
</context>
<context>
    <name>korvesta::ChallengeView</name>
    <message>
        <source>المنحنى المطلوب</source>
        <translation>Curve to match</translation>
    </message>
    <message>
        <source>تحدٍّ: طابق المنحنى</source>
        <translation>Challenge: match the curve</translation>
    </message>
    <message>
        <source>تحقق</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>الحل</source>
        <translation>Solution</translation>
    </message>
    <message>
        <source>التحدي</source>
        <translation>Challenge</translation>
    </message>
    <message>
        <source>تحدٍّ رقم</source>
        <translation>Challenge no.</translation>
    </message>
    <message>
        <source>رقم التحدي</source>
        <translation>Challenge number</translation>
    </message>
    <message>
        <source>الرقم نفسه يعطي المنحنى نفسه على كل جهاز: اكتب رقمًا آخر لتحدٍّ آخر</source>
        <translation>The same number gives the same curve on every computer: type another number for another challenge</translation>
    </message>
    <message>
        <source>تحدٍّ جديد</source>
        <translation>New challenge</translation>
    </message>
    <message>
        <source>إنهاء التحدي</source>
        <translation>End challenge</translation>
    </message>
    <message>
        <source>طابق المنحنى الرمادي بـ«%1»</source>
        <translation>Match the grey curve with the “%1”</translation>
    </message>
    <message>
        <source>اكتب عددًا في كل خانة من خانات «%1» ثم اضغط «تحقق».</source>
        <translation>Type a number in every box of the “%1”, then press “Check”.</translation>
    </message>
    <message>
        <source>الحل: %1</source>
        <translation>Solution: %1</translation>
    </message>
    <message>
        <source>%1، %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>رأسه عند %1</source>
        <translation>its vertex at %1</translation>
    </message>
    <message>
        <source>مركز تناظره عند %1</source>
        <translation>its centre of symmetry at %1</translation>
    </message>
    <message>
        <source>يقطع محور السينات عند %1</source>
        <translation>it crosses the x-axis at %1</translation>
    </message>
    <message>
        <source>يقطع محور الصادات عند %1</source>
        <translation>it crosses the y-axis at %1</translation>
    </message>
    <message>
        <source>له خط تقارب رأسي عند %1</source>
        <translation>a vertical asymptote at %1</translation>
    </message>
    <message>
        <source>، </source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>korvesta::CurvePreview</name>
    <message>
        <source>معاينة المنحنى</source>
        <translation>Curve preview</translation>
    </message>
    <message>
        <source>معاينة المنحنى أثناء الكتابة</source>
        <translation>Preview the curve while typing</translation>
    </message>
</context>
<context>
    <name>korvesta::CurveSound</name>
    <message>
        <source>صوت المنحنى</source>
        <translation>Curve sound</translation>
    </message>
    <message>
        <source>سماع المنحنى كله</source>
        <translation>Hear the whole curve</translation>
    </message>
</context>
<context>
    <name>korvesta::CurveTrace</name>
    <message>
        <source>تتبّع المنحنى</source>
        <translation>Curve tracing</translation>
    </message>
    <message>
        <source>%1:   س = %2   ص = %3</source>
        <translation>%1:   x = %2   y = %3</translation>
    </message>
    <message>
        <source>الرأس</source>
        <translation>vertex</translation>
    </message>
    <message>
        <source>مركز التناظر</source>
        <translation>centre of symmetry</translation>
    </message>
    <message>
        <source>تقاطع مع محور السينات</source>
        <translation>crossing the x-axis</translation>
    </message>
    <message>
        <source>تقاطع مع محور الصادات</source>
        <translation>crossing the y-axis</translation>
    </message>
    <message>
        <source>قيمة عظمى</source>
        <translation>maximum</translation>
    </message>
    <message>
        <source>قيمة صغرى</source>
        <translation>minimum</translation>
    </message>
    <message>
        <source>نقطة انقلاب</source>
        <translation>point of inflection</translation>
    </message>
    <message>
        <source>بجانب خط التقارب الرأسي</source>
        <translation>beside the vertical asymptote</translation>
    </message>
    <message>
        <source>، </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1، %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>korvesta::GhostCurves</name>
    <message>
        <source>المنحنيات السابقة</source>
        <translation>Previous curves</translation>
    </message>
    <message>
        <source>إظهار المنحنى السابق</source>
        <translation>Show the previous curve</translation>
    </message>
</context>
<context>
    <name>korvesta::HelpWindow</name>
    <message>
        <source>%1، الإصدار %2: برنامج يرسم منحنيات الدوال لطلاب الرياضيات.</source>
        <translation>%1, version %2: a program that draws the curves of functions for mathematics students.</translation>
    </message>
    <message>
        <source>حقوق النسخ © 2026 فريق كورفيستا. البرنامج حرّ، يُوزَّع بموجب رخصة MIT: يجوز لأي أحد استعماله ونسخه وتعديله ونشره وبيعه دون قيد، بشرط أن يبقى نص حقوق النسخ والترخيص مع كل نسخة منه، وهو يُقدَّم كما هو دون أي ضمان.</source>
        <translation>Copyright © 2026 the Korvesta team. This is free software, distributed under the MIT licence: anyone may use, copy, modify, publish and sell it without restriction, provided the copyright and licence notice stays with every copy; it is provided as is, without any warranty.</translation>
    </message>
    <message>
        <source>مساعدة %1</source>
        <translation>%1 Help</translation>
    </message>
</context>
<context>
    <name>korvesta::KeyFeaturesWindow</name>
    <message>
        <source>إظهار الخصائص على الرسم</source>
        <translation>Show the features on the drawing</translation>
    </message>
    <message>
        <source>خصائص الدالة</source>
        <translation>Features of the function</translation>
    </message>
    <message>
        <source>يرسم خطوط التقارب متقطعة ويعلّم النقاط المهمة على الرسم؛ تظهر في النسخ والحفظ والطباعة</source>
        <translation>Draws the asymptotes as dashed lines and marks the key points on the drawing; they show in copies, saved pictures and prints</translation>
    </message>
    <message>
        <source>&lt;p&gt;لم يُرسم منحنى بعد. ارسم دالة بزر «رسم» ثم اطلب خصائصها.&lt;/p&gt;</source>
        <translation>&lt;p&gt;No curve has been drawn yet. Draw a function with its “Draw” button, then ask for its features.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;ورُسمت قبلها منحنيات أخرى لا تُذكر هنا؛ ارسم من جديد الدالة التي تريد خصائصها.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Other curves were drawn before these and are not described here; draw again the function whose features you want.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>حذف هذا المنحنى من الرسم</source>
        <translation>Remove this curve from the picture</translation>
    </message>
</context>
<context>
    <name>korvesta::MarksOverlay</name>
    <message>
        <source>علامات على الرسم</source>
        <translation>Marks on the drawing</translation>
    </message>
    <message>
        <source>؛ </source>
        <comment>between the points marked, read aloud</comment>
        <translation>; </translation>
    </message>
</context>
<context>
    <name>korvesta::NumberBox</name>
    <message>
        <source>خانة فارغة</source>
        <translation>Empty box</translation>
    </message>
</context>
<context>
    <name>korvesta::PictureActions</name>
    <message>
        <source>نُسخ الرسم إلى الحافظة</source>
        <translation>The picture was copied to the clipboard</translation>
    </message>
    <message>
        <source>حفظ الرسم كصورة</source>
        <translation>Save picture as image</translation>
    </message>
    <message>
        <source>نوع الصورة:</source>
        <translation>Image type:</translation>
    </message>
    <message>
        <source>الصورة بهذه الدقة أكبر مما يُحفظ، %1 × %2 نقطة؛ اختر دقة أقل</source>
        <translation>the picture at this resolution is larger than can be saved, %1 × %2 pixels; choose a lower resolution</translation>
    </message>
    <message>
        <source>امتداد الملف لا يدل على نوع صورة معروف؛ اختر الامتداد png أو jpg أو bmp أو svg</source>
        <translation>the file&apos;s extension names no known image type; choose the extension png, jpg, bmp or svg</translation>
    </message>
    <message>
        <source>الملف «%1» موجود من قبل. هل تريد استبداله بالرسم؟</source>
        <translation>The file “%1” already exists. Do you want to replace it with the picture?</translation>
    </message>
    <message>
        <source>استبدال</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>إلغاء</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>حفظ الدرس</source>
        <translation>Save lesson</translation>
    </message>
    <message>
        <source>النوع:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>فتح درس</source>
        <translation>Open lesson</translation>
    </message>
    <message>
        <source>لا يوجد ملف بهذا الاسم</source>
        <translation>there is no file with this name</translation>
    </message>
    <message>
        <source>لا يُسمح بقراءته</source>
        <translation>reading it is not allowed</translation>
    </message>
    <message>
        <source>الملف أكبر مما يكون عليه درس، والحد %1 ميغابايت</source>
        <translation>the file is larger than a lesson can be; the limit is %1 MB</translation>
    </message>
    <message>
        <source>تعذّرت قراءته</source>
        <translation>it could not be read</translation>
    </message>
    <message>
        <source>طباعة الرسم</source>
        <translation>Print picture</translation>
    </message>
    <message>
        <source>الرسم</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>الطباعة على خلفية بيضاء</source>
        <translation>Print on a white background</translation>
    </message>
    <message>
        <source>بالمقياس الحقيقي: كل وحدة 1 سم على الورق</source>
        <translation>True scale: each unit 1 cm on paper</translation>
    </message>
    <message>
        <source>طباعة ورقة عمل</source>
        <translation>Print worksheet</translation>
    </message>
    <message>
        <source>ورقة العمل</source>
        <translation>Worksheet</translation>
    </message>
    <message>
        <source>الرسم كما هو</source>
        <translation>The drawing as it is</translation>
    </message>
    <message>
        <source>شبكة فارغة وصيغ الدوال، يرسم عليها الطالب</source>
        <translation>A blank grid and the formulas of the functions, for the student to draw on</translation>
    </message>
    <message>
        <source>ورقة الحل: الشبكة والمنحنيات</source>
        <translation>The answer sheet: the grid and the curves</translation>
    </message>
    <message>
        <source>تعذّرت طباعة الرسم على «%1». لم يتغيّر شيء في الرسم.</source>
        <translation>Could not print the picture on “%1”. Nothing changed in the drawing.</translation>
    </message>
    <message>
        <source>%1 — رُسم في %2</source>
        <translation>%1 — drawn on %2</translation>
    </message>
    <message>
        <source>كورفيستا</source>
        <translation>Korvesta</translation>
    </message>
    <message>
        <source>حسنًا</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>الترميز</source>
        <translation>Notation</translation>
    </message>
    <message>
        <source>لا يوجد رسم سابق لاستعادته: لم يحفظ البرنامج في المرة السابقة شيئًا.</source>
        <translation>There is no previous drawing to restore: the program kept nothing the last time.</translation>
    </message>
    <message>
        <source>حذف منحنى</source>
        <translation>Remove a curve</translation>
    </message>
    <message>
        <source>%1 باللون %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>%1، المرة %2</source>
        <translation>%1, time %2</translation>
    </message>
    <message>
        <source>لا منحنى مرسوم</source>
        <translation>No curve drawn</translation>
    </message>
</context>
<context>
    <name>korvesta::Speech</name>
    <message>
        <source>النطق</source>
        <translation>Speech</translation>
    </message>
</context>
<context>
    <name>korvesta::ValueAtDialog</name>
    <message>
        <source>فيها ما لا يصح في عدد ولا في عملية حسابية</source>
        <translation>it holds something that belongs neither in a number nor in an arithmetic expression</translation>
    </message>
    <message>
        <source>العملية ناقصة: ينقصها عدد في آخرها</source>
        <translation>the expression is incomplete: a number is missing at its end</translation>
    </message>
    <message>
        <source>فيها قوس مفتوح لا يُغلق</source>
        <translation>it has an opening bracket that is never closed</translation>
    </message>
    <message>
        <source>فيها فاصلة لا تصح في عدد؛ الفاصلة العشرية هي النقطة (.) أو الفاصلة العربية (٫)</source>
        <translation>it has a comma that does not belong in a number; the decimal separator is the point (.) or the Arabic decimal separator (٫)</translation>
    </message>
    <message>
        <source>فيها عدد أكبر من أن يحسبه البرنامج</source>
        <translation>it has a number too large for the program to compute</translation>
    </message>
    <message>
        <source>فيها حرف اتجاه غير مرئي، فقد يُرى العدد غير ما يُحسب؛ احذفه</source>
        <translation>it has an invisible direction mark, so the number may look different from what is computed; delete it</translation>
    </message>
    <message>
        <source>فيها قسمة على صفر</source>
        <translation>it has a division by zero</translation>
    </message>
    <message>
        <source>فيها جذر لعدد سالب</source>
        <translation>it has the root of a negative number</translation>
    </message>
    <message>
        <source>فيها أساس سالب مرفوع إلى أس كسري، ولا ناتج حقيقيًا له</source>
        <translation>it has a negative base raised to a fractional power, which has no real result</translation>
    </message>
    <message>
        <source>ناتج العملية فيها أكبر من أن يحسبه البرنامج</source>
        <translation>the result of its expression is too large for the program to compute</translation>
    </message>
    <message>
        <source>فيها أقواس أو جذور أو أسس متداخلة أكثر مما ينبغي</source>
        <translation>it nests brackets, roots or powers deeper than it should</translation>
    </message>
    <message>
        <source>قيمة عند س</source>
        <translation>Value at x</translation>
    </message>
    <message>
        <source>قيمة س</source>
        <translation>Value of x</translation>
    </message>
    <message>
        <source>عدد أو عملية حسابية كما تقبلها خانات المعاملات، مثل 1/3 أو 2π</source>
        <translation>A number or an arithmetic expression, as the coefficient boxes take it, such as 1/3 or 2π</translation>
    </message>
    <message>
        <source>مثل 1/3 أو 2π</source>
        <translation>such as 1/3 or 2π</translation>
    </message>
    <message>
        <source>قيم ص للمنحنيات المرسومة عند س</source>
        <translation>Values of y of the curves drawn at x</translation>
    </message>
    <message>
        <source>المنحنى</source>
        <translation>Curve</translation>
    </message>
    <message>
        <source>الدالة</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>ص</source>
        <translation>y</translation>
    </message>
    <message>
        <source>س =</source>
        <translation>x =</translation>
    </message>
    <message>
        <source>إغلاق</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>لم يُرسم منحنى بعد: ارسم منحنى ثم اسأل عن قيمته.</source>
        <translation>No curve has been drawn yet: draw a curve, then ask for its value.</translation>
    </message>
    <message>
        <source>خارج المجال</source>
        <translation>outside the domain</translation>
    </message>
    <message>
        <source>غير معرّفة</source>
        <translation>undefined</translation>
    </message>
    <message>
        <source>اكتب قيمة س: عددًا أو عملية حسابية، مثل 1/3 أو 2π.</source>
        <translation>Type a value of x: a number or an arithmetic expression, such as 1/3 or 2π.</translation>
    </message>
    <message>
        <source>لا تُحسب س: %1 عند الحرف %2.</source>
        <translation>x cannot be computed at character %2: %1.</translation>
    </message>
    <message>
        <source>لا تُحسب س: %1.</source>
        <translation>x cannot be computed: %1.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
</context>
<context>
    <name>korvesta::ValueTableWindow</name>
    <message>
        <source>غير معرّفة</source>
        <translation>undefined</translation>
    </message>
    <message>
        <source>نقاط الجدول</source>
        <translation>Table points</translation>
    </message>
    <message>
        <source>جدول القيم</source>
        <translation>Table of values</translation>
    </message>
    <message>
        <source>الدالة:</source>
        <translation>Function:</translation>
    </message>
    <message>
        <source>البداية (س الأولى):</source>
        <translation>Start (first x):</translation>
    </message>
    <message>
        <source>الخطوة:</source>
        <translation>Step:</translation>
    </message>
    <message>
        <source>عدد القيم:</source>
        <translation>Number of values:</translation>
    </message>
    <message>
        <source>احسب</source>
        <translation>Compute</translation>
    </message>
    <message>
        <source>نسخ الجدول</source>
        <translation>Copy table</translation>
    </message>
    <message>
        <source>يعلّم نقاط الجدول على الرسم</source>
        <translation>Marks the table&apos;s points on the drawing</translation>
    </message>
    <message>
        <source>س</source>
        <translation>x</translation>
    </message>
    <message>
        <source>ص</source>
        <translation>y</translation>
    </message>
    <message>
        <source>حساب جدول القيم</source>
        <translation>compute the table of values</translation>
    </message>
    <message>
        <source>لا يُقرأ ما في خانة «%1» عددًا، والخطأ عند الحرف %2.</source>
        <translation>What is in the box “%1” cannot be read as a number: the error is at character %2.</translation>
    </message>
    <message>
        <source>لا يُقرأ ما في خانة «%1» عددًا.</source>
        <translation>What is in the box “%1” cannot be read as a number.</translation>
    </message>
    <message>
        <source>البداية</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>الخطوة</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>عدد القيم</source>
        <translation>Number of values</translation>
    </message>
    <message>
        <source>عدد القيم عدد صحيح من %1 إلى %2.</source>
        <translation>The number of values is a whole number from %1 to %2.</translation>
    </message>
    <message>
        <source>الخطوة صفر، فتتكرر س نفسها في كل سطر؛ اكتب خطوة غير الصفر.</source>
        <translation>The step is zero, so every row repeats the same x; type a step other than zero.</translation>
    </message>
    <message>
        <source>تتجاوز قيم س في هذا الجدول أكبر عدد يحسبه البرنامج.</source>
        <translation>The values of x in this table go beyond the largest number the program computes.</translation>
    </message>
    <message>
        <source>القيم كما حسبها آخر رسم لهذه الدالة: %1</source>
        <translation>The values as the last Draw of this function computed them: %1</translation>
    </message>
    <message>
        <source>لم تُرسم هذه الدالة بعد آخر مسح، فالقيم من الخانات الآن: %1</source>
        <translation>This function has not been drawn since the last clear, so the values come from its boxes now: %1</translation>
    </message>
    <message>
        <source>الخطوة أصغر من أن تغيّر س عند %1، فتتكرر س نفسها في سطرين متتاليين؛ اكتب خطوة أكبر.</source>
        <translation>The step is too small to change x at %1, so two successive rows repeat the same x; type a larger step.</translation>
    </message>
</context>
<context>
    <name>korvesta::VertexPrediction</name>
    <message>
        <source>توقّع الرأس</source>
        <translation>Vertex prediction</translation>
    </message>
    <message>
        <source>توقّع الرأس قبل الرسم</source>
        <translation>Predict the vertex before drawing</translation>
    </message>
    <message>
        <source>انقر حيث تتوقع رأس المنحنى (أو مركزه) ثم اضغط «رسم»</source>
        <translation>Click where you expect the vertex of the curve (or its centre), then press “Draw”</translation>
    </message>
    <message>
        <source>توقعك: %1. اضغط «رسم» لترى الرأس الحقيقي</source>
        <translation>Your prediction: %1. Press “Draw” to see the actual vertex</translation>
    </message>
    <message>
        <source>لهذا المنحنى لا رأس ولا مركز تماثل</source>
        <translation>This curve has neither a vertex nor a centre of symmetry</translation>
    </message>
    <message>
        <source>الرأس الحقيقي: %1، على بعد %2 من توقعك</source>
        <translation>Actual vertex: %1, %2 away from your prediction</translation>
    </message>
    <message>
        <source>المركز الحقيقي: %1، على بعد %2 من توقعك</source>
        <translation>Actual centre: %1, %2 away from your prediction</translation>
    </message>
</context>
<context>
    <name>korvesta::ViewGrid</name>
    <message>
        <source>شبكة تملأ العرض</source>
        <translation>Grid filling the view</translation>
    </message>
</context>
</TS>
