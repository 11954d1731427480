-- A business package (type CBU) sold as new business to major accounts from 2024, its
-- adjustment factors and inflation guard elements, and a new-business WIP of it on the rating
-- screen: a warehouse in Suzhou with all five sections, each with a risk and its cover; the
-- worksheet is stored, not rated yet.
INSERT INTO tproduct (ref_group_cd, product_cd, major_line_cd, line_of_business_cd, loc_detail_form_cd, product_nm,
                      product_alt_nm, product_type_cd, term_days_off, effective_dt, expiry_dt, product_fg,
                      effective_tm, market_segment_cd)
VALUES ('CHN001', 'BPK01', '09', 'PACKAGE', 'FRMLOCNGER', 'Business Package', '企业综合保险', 'CBU', 1,
        '2024-01-01T00:00:00.000', NULL, 'Y', '12:00AM', 'MA');
INSERT INTO tgrpprod (ref_group_cd, group_id, product_cd) VALUES ('CHN001', 'DEMO', 'BPK01');
-- Its five sections, each with one risk and its cover.
INSERT INTO tprodsect (ref_group_cd, product_cd, section_cd, effective_dt, section_nm, form_cd, mandatory_form_fg,
                       indicator_cd)
VALUES ('CHN001', 'BPK01', '01', '2024-01-01T00:00:00.000', 'Property Damage', '', 'N', 'M'),
       ('CHN001', 'BPK01', '02', '2024-01-01T00:00:00.000', 'Business Interruption', '', 'N', 'M'),
       ('CHN001', 'BPK01', '03', '2024-01-01T00:00:00.000', 'Money', '', 'N', 'M'),
       ('CHN001', 'BPK01', '04', '2024-01-01T00:00:00.000', 'Public Liability', '', 'N', 'M'),
       ('CHN001', 'BPK01', '05', '2024-01-01T00:00:00.000', 'Employee Fidelity', '', 'N', 'M');
INSERT INTO tprodrisk (ref_group_cd, product_cd, section_cd, risk_no, effective_dt, risk_nm, form_cd, mandatory_form_fg,
                       sort_order_no, default_limit_amt, indicator_cd)
VALUES ('CHN001', 'BPK01', '01', 1, '2024-01-01T00:00:00.000', 'Stock', '', 'N', 1, 1000000, 'M'),
       ('CHN001', 'BPK01', '02', 1, '2024-01-01T00:00:00.000', 'Gross Profit', '', 'N', 1, 1000000, 'M'),
       ('CHN001', 'BPK01', '03', 1, '2024-01-01T00:00:00.000', 'Cash', '', 'N', 1, 1000000, 'M'),
       ('CHN001', 'BPK01', '04', 1, '2024-01-01T00:00:00.000', 'Premises', '', 'N', 1, 1000000, 'M'),
       ('CHN001', 'BPK01', '05', 1, '2024-01-01T00:00:00.000', 'Employees', '', 'N', 1, 1000000, 'M');
INSERT INTO tprodcvrg (ref_group_cd, product_cd, section_cd, risk_no, coverage_no, effective_dt, coverage_nm, form_cd,
                       mandatory_form_fg, sort_order_no, default_limit_amt, indicator_cd, rate_modify_allowed,
                       base_rate_pct, min_premium_amt, declined_fg)
VALUES ('CHN001', 'BPK01', '01', 1, 1, '2024-01-01T00:00:00.000', 'Fire and Lightning', '', 'N', 1, 1000000, 'M', 'R',
        0.4, 100, 'N'),
       ('CHN001', 'BPK01', '02', 1, 1, '2024-01-01T00:00:00.000', 'Loss of Gross Profit', '', 'N', 1, 1000000, 'M', 'R',
        0.2, 100, 'N'),
       ('CHN001', 'BPK01', '03', 1, 1, '2024-01-01T00:00:00.000', 'Cash in Transit', '', 'N', 1, 1000000, 'M', 'R',
        0.5, 100, 'N'),
       ('CHN001', 'BPK01', '04', 1, 1, '2024-01-01T00:00:00.000', 'Third Party Injury', '', 'N', 1, 1000000, 'M', 'R',
        0.3, 100, 'N'),
       ('CHN001', 'BPK01', '05', 1, 1, '2024-01-01T00:00:00.000', 'Fidelity Loss', '', 'N', 1, 1000000, 'M', 'R',
        0.6, 100, 'N');
INSERT INTO tprodlink (ref_group_cd, product_cd, parent_level_cd, parent_no, child_level_cd, child_no, link_type_cd,
                       effective_dt, expiry_dt)
VALUES ('CHN001', 'BPK01', 'P', 0, 'S', 1, 'M', '2024-01-01T00:00:00.000', '2099-12-31T00:00:00.000'),
       ('CHN001', 'BPK01', 'P', 0, 'S', 2, 'M', '2024-01-01T00:00:00.000', '2099-12-31T00:00:00.000'),
       ('CHN001', 'BPK01', 'P', 0, 'S', 3, 'M', '2024-01-01T00:00:00.000', '2099-12-31T00:00:00.000'),
       ('CHN001', 'BPK01', 'P', 0, 'S', 4, 'M', '2024-01-01T00:00:00.000', '2099-12-31T00:00:00.000'),
       ('CHN001', 'BPK01', 'P', 0, 'S', 5, 'M', '2024-01-01T00:00:00.000', '2099-12-31T00:00:00.000'),
       ('CHN001', 'BPK01', 'S', 1, 'R', 1, 'M', '2024-01-01T00:00:00.000', '2099-12-31T00:00:00.000'),
       ('CHN001', 'BPK01', 'S', 2, 'R', 1, 'M', '2024-01-01T00:00:00.000', '2099-12-31T00:00:00.000'),
       ('CHN001', 'BPK01', 'S', 3, 'R', 1, 'M', '2024-01-01T00:00:00.000', '2099-12-31T00:00:00.000'),
       ('CHN001', 'BPK01', 'S', 4, 'R', 1, 'M', '2024-01-01T00:00:00.000', '2099-12-31T00:00:00.000'),
       ('CHN001', 'BPK01', 'S', 5, 'R', 1, 'M', '2024-01-01T00:00:00.000', '2099-12-31T00:00:00.000'),
       ('CHN001', 'BPK01', 'R', 1, 'C', 1, 'M', '2024-01-01T00:00:00.000', '2099-12-31T00:00:00.000');
INSERT INTO tprodadjfact (ref_group_cd, product_cd, sect_cd, risk_cd, cov_cd, factor_cd, effective_dt, factor_desc,
                          factor_type_cd, default_val)
VALUES ('CHN001', 'BPK01', 1, 0, 0, 'DPD', '2024-01-01T00:00:00.000', 'Deluxe package discount', 'D', 0),
       ('CHN001', 'BPK01', 1, 0, 0, 'PSC', '2024-01-01T00:00:00.000', 'Policy surcharge', 'S', 0),
       ('CHN001', 'BPK01', 1, 0, 0, 'CLM', '2024-01-01T00:00:00.000', 'Claims experience', 'A', 1),
       ('CHN001', 'BPK01', 1, 0, 0, 'PRT', '2024-01-01T00:00:00.000', 'Fire protection', 'A', 1),
       ('CHN001', 'BPK01', 2, 0, 0, 'CLM', '2024-01-01T00:00:00.000', 'Claims experience', 'A', 1),
       ('CHN001', 'BPK01', 3, 0, 0, 'SEC', '2024-01-01T00:00:00.000', 'Security measures', 'A', 1),
       ('CHN001', 'BPK01', 4, 0, 0, 'CLM', '2024-01-01T00:00:00.000', 'Claims experience', 'A', 1),
       ('CHN001', 'BPK01', 5, 0, 0, 'CLM', '2024-01-01T00:00:00.000', 'Claims experience', 'A', 1),
       ('CHN001', 'BPK01', 1, 1, 0, 'CNS', '2024-01-01T00:00:00.000', 'Construction class', 'A', 1);
INSERT INTO tprodinfg (ref_group_cd, product_cd, sect_cd, risk_cd, cov_cd, effective_dt)
VALUES ('CHN001', 'BPK01', 0, 0, 0, '2024-01-01T00:00:00.000'),
       ('CHN001', 'BPK01', 1, 0, 0, '2024-01-01T00:00:00.000'),
       ('CHN001', 'BPK01', 1, 1, 0, '2024-01-01T00:00:00.000'),
       ('CHN001', 'BPK01', 1, 1, 1, '2024-01-01T00:00:00.000'),
       ('CHN001', 'BPK01', 2, 0, 0, '2024-01-01T00:00:00.000');

INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, admin_ind, claim_ind, effective_tm, master_link_type_cd, primary_excess_cd, bordereaux_fg, wip_status_cd)
VALUES ('001', 'W900000165', '1', 'CHN001', NULL, 0, '000000', 0, 'BPK01', '8000002', 'Great Wall Logistics Ltd', '1', 15, 'P', '2026-12-01T00:00:00.000', '2027-12-01T00:00:00.000', '2026-12-01T00:00:00.000', '2027-12-01T00:00:00.000', '2026-12-01T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2024-01-01T00:00:00.000', '', '', '12:00AM', NULL, 'P', 'Y', NULL);
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, certificate_no, endorsement_no, renewal_cert_no,
                      trans_type_cd, product_cd)
VALUES ('001', 'W900000165', '1', 0, 0, '000000', 'NS', 'BPK01');
INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, sect_cd, risk_cd, cov_cd, level_cd, row_nm,
                      per_occ_limit_amt, agg_limit_amt, premium_amt, deductible_txt)
VALUES ('W900000165', '1', 0, 0, 0, 0, 0, 0, 0, 'P', 'Policy', NULL, NULL, NULL, NULL),
       ('W900000165', '1', 1, 0, 0, 0, 0, 0, 0, 'L', 'Suzhou warehouse', 2000000, 2000000, 8000, NULL),
       ('W900000165', '1', 1, 1, 0, 0, 1, 0, 0, 'S', 'Property Damage', NULL, NULL, NULL, NULL),
       ('W900000165', '1', 1, 1, 1, 0, 1, 1, 0, 'R', 'Stock', NULL, NULL, NULL, NULL),
       ('W900000165', '1', 1, 1, 1, 1, 1, 1, 1, 'C', 'Fire and Lightning', 400000, NULL, 1600, NULL),
       ('W900000165', '1', 1, 2, 0, 0, 2, 0, 0, 'S', 'Business Interruption', NULL, NULL, NULL, NULL),
       ('W900000165', '1', 1, 2, 1, 0, 2, 1, 0, 'R', 'Gross Profit', NULL, NULL, NULL, NULL),
       ('W900000165', '1', 1, 2, 1, 1, 2, 1, 1, 'C', 'Loss of Gross Profit', 400000, NULL, 1600, NULL),
       ('W900000165', '1', 1, 3, 0, 0, 3, 0, 0, 'S', 'Money', NULL, NULL, NULL, NULL),
       ('W900000165', '1', 1, 3, 1, 0, 3, 1, 0, 'R', 'Cash', NULL, NULL, NULL, NULL),
       ('W900000165', '1', 1, 3, 1, 1, 3, 1, 1, 'C', 'Cash in Transit', 400000, NULL, 1600, NULL),
       ('W900000165', '1', 1, 4, 0, 0, 4, 0, 0, 'S', 'Public Liability', NULL, NULL, NULL, NULL),
       ('W900000165', '1', 1, 4, 1, 0, 4, 1, 0, 'R', 'Premises', NULL, NULL, NULL, NULL),
       ('W900000165', '1', 1, 4, 1, 1, 4, 1, 1, 'C', 'Third Party Injury', 400000, NULL, 1600, NULL),
       ('W900000165', '1', 1, 5, 0, 0, 5, 0, 0, 'S', 'Employee Fidelity', NULL, NULL, NULL, NULL),
       ('W900000165', '1', 1, 5, 1, 0, 5, 1, 0, 'R', 'Employees', NULL, NULL, NULL, NULL),
       ('W900000165', '1', 1, 5, 1, 1, 5, 1, 1, 'C', 'Fidelity Loss', 400000, NULL, 1600, NULL);
INSERT INTO tlocatew (wip_no, wip_iter_no, loc_no, loc_sub_no, addr_line_1, city_nm, key_loc_fg, industry_cd)
VALUES ('W900000165', '1', 1, 1, '88 Suhong Road', 'Suzhou', 'Y', '5990');
